/*
 * Blanks token values by plain text search, without parsing.
 */
#include "RavloSDK/Networld/MaskTokens.h"

namespace Ravlo {

std::string MaskTokens(std::string json) {
    constexpr auto None = std::string::npos;
    for (const std::string_view name : {R"("accessToken")", R"("purchaseToken")"}) {
        for (auto at = json.find(name); at != None; at = json.find(name, at + name.size())) {
            const auto value = json.find_first_not_of(": \t\r\n", at + name.size());
            if (value == None) break;

            const bool isText = json[value] == '"';
            const auto first = isText ? value + 1 : value;
            // In {"accessToken":"ab","x":1} the text from a to the closing quote becomes ***, and
            // both quotes stay. With no end found, all the rest is replaced.
            const auto end = json.find_first_of(isText ? "\"" : ",}", first);
            json.replace(first, end == None ? None : end - first, "***");
        }
    }
    return json;
}

} // namespace Ravlo

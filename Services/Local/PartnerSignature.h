#pragma once

#include <string>
#include <string_view>

namespace Services {

/// How the back-end's partners sign: HMAC-SHA256 of the text under the shared key, in lower-case hexadecimal.
std::string PartnerSignature(std::string_view sharedKey, std::string_view text);

} // namespace Services

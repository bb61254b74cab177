#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Tasks/Task.h"
#include "RavloSDK/Namespace.h"

#include <filesystem>

namespace Ravlo {

/// Turns one tab of an online spreadsheet into records. A download or a file that fails, fails the task.
class GoogleSheetHelper {
public:
    using TextHandler = Callback<const std::string&>;

    /// The first row names the fields of T. The downloaded and the converted text are written to the two paths.
    template <Described T>
    static Task<> GetConfig(std::string sheetId, std::string gridId, Callback<const std::vector<T>&> callback,
                            std::filesystem::path tsvCachePath = {}, std::filesystem::path jsonCachePath = {}) {
        const std::string tsv = co_await Download(SheetAddress(sheetId, gridId));
        TryWriteTextToFile(tsvCachePath, tsv);
        const std::string json = ConvertTSVTextToJsonListObject(tsv);
        TryWriteTextToFile(jsonCachePath, json);
        if (!callback) co_return;

        std::vector<T> records;
        for (const JsonNode& row : JsonNode::Parse(json, "Sheet " + sheetId).Elements())
            ReadRow(TypeOf<T>(), &records.emplace_back(), row);
        callback(records);
    }

    static Task<> GetSheetTSVText(std::string sheetId, std::string gridId, TextHandler callback);
    static Task<> LoadTextFromWeb(std::string url, TextHandler callBack);

    /// A list with an object for each line after the first, without the empty cells. Throws when two columns bear the
    /// same name.
    static std::string ConvertTSVTextToJsonListObject(std::string_view tsvText);

    /// Without a path, the text goes to the log.
    static void TryWriteTextToFile(const std::filesystem::path& path, std::string_view text);

private:
    static std::string SheetAddress(std::string_view sheetId, std::string_view gridId);
    static Task<std::string> Download(std::string url);
    static void ReadRow(const Type& type, void* record, const JsonNode& row);
};

} // namespace Ravlo

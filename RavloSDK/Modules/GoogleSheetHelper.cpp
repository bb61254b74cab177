#include "RavloSDK/Modules/GoogleSheetHelper.h"

#include "Engine/Core/JsonObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Net/Http.h"
#include "Engine/Storage/Files.h"

#include <cctype>

namespace Ravlo {
namespace {

constexpr std::string_view Host = "https://docs.google.com";

/// Keeps empty pieces. A carriage return and the line feed after it are one separator.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (true) {
        const auto end = text.find_first_of(separators);
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + (text.substr(end).starts_with("\r\n") ? 2 : 1));
    }
}

/// The number or flag that a cell spells out. Sheets write flags in capitals.
JsonNode CellValue(const JsonNode& cell) {
    std::string text = cell.String();
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return JsonNode::Parse(text, "Column " + cell.Key());
}

} // namespace

Task<> GoogleSheetHelper::GetSheetTSVText(std::string sheetId, std::string gridId, TextHandler callback) {
    co_await LoadTextFromWeb(SheetAddress(sheetId, gridId), std::move(callback));
}

Task<> GoogleSheetHelper::LoadTextFromWeb(std::string url, TextHandler callBack) {
    callBack(co_await Download(std::move(url)));
}

std::string GoogleSheetHelper::ConvertTSVTextToJsonListObject(std::string_view tsvText) {
    const auto lines = Split(tsvText, "\r\n");
    const auto columns = Split(lines.front(), "\t");
    for (const std::string_view name : columns)
        if (std::ranges::count(columns, name) > 1)
            throw ContentError(fmt::format("Duplicate key: the sheet has two columns \"{}\"", name));

    std::vector<JsonObject> rows;
    for (const std::string_view line : std::span(lines).subspan(1)) {
        JsonObject& row = rows.emplace_back();
        const auto cells = Split(line, "\t");
        for (std::size_t i = 0; i < std::min(cells.size(), columns.size()); ++i)
            if (!cells[i].empty()) row.Add(columns[i], cells[i]);
    }
    return ToJson(rows);
}

void GoogleSheetHelper::TryWriteTextToFile(const std::filesystem::path& path, std::string_view text) {
    if (path.empty())
        Log::Info("{}", text);
    else
        Files::Replace(path, text);
}

std::string GoogleSheetHelper::SheetAddress(std::string_view sheetId, std::string_view gridId) {
    return fmt::format("{}/spreadsheets/d/{}/export?gid={}&format=tsv", Host, sheetId, gridId);
}

Task<std::string> GoogleSheetHelper::Download(std::string url) {
    const HttpResponse response = co_await Http::Send({.url = url});
    if (response.result != HttpResult::Success) throw std::runtime_error(url + ": " + response.error);
    co_return response.body;
}

void GoogleSheetHelper::ReadRow(const Type& type, void* record, const JsonNode& row) {
    const ReadContext lenient{.strict = false};
    for (const JsonNode& cell : row.Members()) {
        const Field* field = type.FindField(cell.Key());
        if (!field) continue;
        // Every cell is a text, and only its field knows whether that stands for something else.
        try {
            field->type().read(field->locate(record), cell, lenient);
        } catch (const ContentError&) {
            field->type().read(field->locate(record), CellValue(cell), lenient);
        }
    }
}

} // namespace Ravlo

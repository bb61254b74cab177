// The text of a configuration sheet. An input that begins with "C" is a line of CSV, whose cells are read as each
// type that a table's column may have; any other is a tab of a spreadsheet as TSV, downloaded and read into records.
// A reader may refuse a sheet with an exception, and with nothing worse.
#include "RavloSDK/Modules/GoogleSheetHelper.h"
#include "Scripts/Config/SkinConfig.h"
#include "Scripts/Utilities/ParseUtilities.h"
#include "Tests/Fuzz/FuzzRuntime.h"

using namespace Borvane;

namespace {

/// The answer to every download.
std::string sheet;

void ReadCsvLine(std::string_view line) {
    const Type* const types[] = {&TypeOf<std::string>(),
                                 &TypeOf<int>(),
                                 &TypeOf<float>(),
                                 &TypeOf<bool>(),
                                 &TypeOf<std::vector<int>>(),
                                 &TypeOf<std::vector<float>>(),
                                 &TypeOf<std::vector<std::string>>(),
                                 &TypeOf<Vec2>(),
                                 &TypeOf<Vec3>(),
                                 &TypeOf<eSkinCategory>()};
    for (const std::string& cell : Utilities::Split(line)) {
        for (const Type* type : types) Utilities::Parse(cell, *type);
        Utilities::ParseInt(cell);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzz::FuzzRuntime fuzz([](const Engine::HttpRequest&) { return Engine::HttpResponse::Answer(200, sheet); });
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.starts_with('C')) {
        ReadCsvLine(input.substr(1));
        return 0;
    }

    sheet = input;
    std::size_t rows = 0;
    const Task<> download = Ravlo::GoogleSheetHelper::GetConfig<SkinData>(
        "sheet", "0", [&rows](const std::vector<SkinData>& records) { rows = records.size(); });
    fuzz.Run(3);
    Fuzz::Expect(download.IsDone(), "a download that is answered at once ends");
    try {
        download.Result();
    } catch (const std::exception&) {
        return 0;
    }
    Fuzz::Expect(rows >= static_cast<std::size_t>(std::ranges::count(input, '\n')),
                 "every line after the first is a record");
    return 0;
}

/*
 * Turns the tab-separated text of a sheet into a JSON list of objects and into typed rows. The
 * first test feeds the converter directly, and the second runs the download, its cache file and
 * the typing on a prepared answer.
 */
#include "Engine/Storage/Files.h"
#include "RavloSDK/Modules/GoogleSheetHelper.h"
#include "Tests/SdkSupport/SdkTest.h"

namespace Ravlo {
namespace {

struct Row {
    static void Describe(TypeBuilder<Row>& type) {
        type.Field("id", &Row::id).Field("name", &Row::name).Field("isRare", &Row::isRare);
    }
    bool operator==(const Row&) const = default;

    int id = 0;
    std::string name;
    bool isRare = false;
};

class Sheet : public Testing::SdkTest {};

TEST_F(Sheet, BecomesAListOfObjects) {
    // An empty cell is left out of its object, so an empty line gives {}, as does the end after a
    // last line break. A lone \r ends a line too, cells beyond the header are dropped and quotes
    // stay as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"id\tname", "[]"},
        {"id\tname\n7\t", R"([{"id":"7"}])"},
        {"id\tname\r\n1\r\r\n\t\"b\"\textra\n", R"([{"id":"1"},{},{"name":"\"b\""},{}])"},
    };
    for (const auto& [tsv, json] : cases) EXPECT_EQ(GoogleSheetHelper::ConvertTSVTextToJsonListObject(tsv), json);
    EXPECT_THROWS_SAYING(GoogleSheetHelper::ConvertTSVTextToJsonListObject("id\tid\n1\t2"), "Duplicate key");
}

TEST_F(Sheet, IsDownloadedCachedAndTyped) {
    // "42" must stay text because the name field is a string, TRUE becomes a bool, and the note
    // column, which Row does not describe, is passed over.
    const std::string tsv = "id\tname\tisRare\tnote\n7\t42\tTRUE\tx";
    AnswerNext("/spreadsheets/d/S/export?gid=G&format=tsv", tsv);
    std::vector<Row> rows;
    Await(GoogleSheetHelper::GetConfig<Row>("S", "G", [&](const auto& read) { rows = read; }, dataFolder / "a.tsv"));
    EXPECT_EQ(rows, (std::vector<Row>{{7, "42", true}}));
    EXPECT_EQ(Files::Read(dataFolder / "a.tsv"), tsv);
    EXPECT_EQ(Logged(R"([{"id":"7")"), 1);

    EXPECT_THROWS_SAYING(Await(GoogleSheetHelper::GetSheetTSVText("S", "G", {})), "404");
}

} // namespace
} // namespace Ravlo

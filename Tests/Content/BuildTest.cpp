/*
 * Builds a small content folder with the real build and checks the catalog, the packed sprite
 * pages and the error messages. Each test writes source files through the fixture, builds, and
 * reads the output back as JSON or as single pixels. A build returns the names of the things it
 * had to make, which the tests use to see what was taken from earlier work. The later tests
 * change, remove or spoil sources between builds, so there the order of the steps matters.
 */
#include "Tests/Content/Workshop.h"
#include "Tools/Content/Image.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

namespace Content {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

constexpr auto RedBesideBlue = "<path d='M0 0h4v8H0z' fill='red'/><path d='M4 0h4v8H4z' fill='blue'/>";

// An 8 by 8 drawing around the given body. The attributes go on the root element, where a drawing
// without views takes its sprite settings from.
std::string Svg(std::string_view body, std::string_view attributes = "") {
    return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xi='http://www.w3.org/2001/XInclude' "
                       "width='8' height='8' viewBox='0 0 8 8' {}>{}</svg>",
                       attributes, body);
}

class ContentBuild : public Workshop {
protected:
    /// A pixel of the built page, counted from the sprite's top left.
    Pixel PixelOf(const std::string& atlas, const std::string& name, int x, int y, bool half = false) const {
        const nlohmann::json json = Json("Art/" + atlas + ".json");
        const nlohmann::json& sprite = json.at("sprites").at(name);
        const std::string page = json.at("pages").at(sprite.at("page").get<int>()).at(half ? "half" : "full");
        const std::array<int, 4> rect = sprite.at("rect");
        const int scale = half ? 2 : 1;
        // The rectangle is in pixels of the full page and is halved for the half page. The offset
        // is added after that, so it counts pixels of the page being read, and -1 reaches into the
        // padding.
        return Image::LoadPng(settings.output / "Art" / page).At(rect[0] / scale + x, rect[1] / scale + y);
    }

    std::map<Path, std::string> Outputs() const {
        std::map<Path, std::string> outputs;
        for (const Path& file : FilesUnder(settings.output)) outputs[file] = ReadFile(file);
        return outputs;
    }
};

TEST_F(ContentBuild, CatalogListsEveryAssetByKindAndKey) {
    Write("Scenes/Main.json", "{}");
    Write("Templates/Screens/Main.json", "[ 1 ]");
    Write("Art/UI/Panel.svg", Svg(""));
    // The leading underscore marks a shared file, which gets no sprite and does not appear in the
    // catalog.
    Write("Art/UI/_Parts.svg", Svg(""));
    Build();

    EXPECT_EQ(Json("catalog.json").at("assets"), R"([
        {"kind": "Atlas", "key": "UI", "files": ["Art/UI.json", "Art/UI-0.half.png", "Art/UI-0.png"]},
        {"kind": "Font", "key": "Round", "files": ["Fonts/Round.ttf"]},
        {"kind": "Scene", "key": "Main", "files": ["Scenes/Main.json"]},
        {"kind": "Template", "key": "Main", "files": ["Templates/Screens/Main.json"]}])"_json);
    // The page measures 12 because the sprite's 8 pixels have 2 of padding on each side, which
    // also puts its corner at 2, 2.
    EXPECT_EQ(Json("Art/UI.json"), R"({
        "pages": [{"full": "UI-0.png", "half": "UI-0.half.png", "size": [12, 12]}],
        "sprites": {"Panel": {"page": 0, "rect": [2, 2, 8, 8], "pivot": [0.5, 0.5], "border": [0, 0, 0, 0],
                              "pixelsPerUnit": 150}}})"_json);
    // The file is copied as it was written, spaces included.
    EXPECT_EQ(ReadFile(settings.output / "Templates/Screens/Main.json"), "[ 1 ]");
    // The catalog, the atlas with its two pages, the font, the scene and the template make 7.
    EXPECT_EQ(Outputs().size(), 7);
}

TEST_F(ContentBuild, ViewsAreCutFromTheirSheet) {
    Write("Art/Cats/Mochi.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="-4 -8 8 8">
        <view id="Head" viewBox="0 -8 4 8" data-pivot="1 -2" data-border="1 2 3 4" data-ppu="75"/>
        <view id="Icon" viewBox="-4 -8 4 4" data-sprite="Icons/Cat"/>
        <path d="M-4 -8h4v8h-4z" fill="red"/><path d="M0 -8h4v8H0z" fill="blue"/></svg>)");
    Build();

    // The pivot is a fraction of the view counted from its bottom left: x is 1 of 4, and y -2 lies
    // 2 above the bottom of 8, so both are 0.25. The second and fourth border widths change
    // places, so 1 2 3 4 becomes 1 4 3 2.
    EXPECT_EQ(Json("Art/Cats.json").at("sprites"), R"({"Mochi.Head": {"page": 0, "rect": [2, 2, 4, 8],
        "pivot": [0.25, 0.25], "border": [1, 4, 3, 2], "pixelsPerUnit": 75}})"_json);
    EXPECT_EQ(PixelOf("Cats", "Mochi.Head", 0, 0), Blue);
    EXPECT_EQ(PixelOf("Cats", "Mochi.Head", -1, 0), Blue) << "its neighbour on the sheet is in its padding";
    // data-sprite moves this view into another atlas under another name, so it is not among the
    // sprites of Cats above.
    EXPECT_EQ(PixelOf("Icons", "Cat", 3, 3), Red);
}

TEST_F(ContentBuild, AtlasCanGiveEachDrawingPagesOfItsOwn) {
    Write("Art/Atlases.json", R"({"Cats": {"pagePerDrawing": true}})");
    Write("Art/Cats/Mochi.svg",
          Svg(std::string("<view id='Head' viewBox='0 0 4 8'/><view id='Tail' viewBox='4 0 4 8'/>") + RedBesideBlue));
    Write("Art/Cats/Biscuit.svg", Svg(RedBesideBlue));
    Write("Art/UI/Panel.svg", Svg(""));
    Write("Art/UI/Button.svg", Svg(""));
    Build();

    const nlohmann::json cats = Json("Art/Cats.json");
    // Two drawings make two pages. Both views of one drawing share its page, and the drawings take
    // their pages in the order of their names.
    ASSERT_EQ(cats.at("pages").size(), 2);
    EXPECT_EQ(cats.at("sprites").at("Biscuit").at("page"), 0);
    EXPECT_EQ(cats.at("sprites").at("Mochi.Head").at("page"), 1);
    EXPECT_EQ(cats.at("sprites").at("Mochi.Tail").at("page"), 1);
    EXPECT_EQ(PixelOf("Cats", "Mochi.Tail", 0, 0), Blue);
    // The setting names only Cats, so two drawings still share a page here.
    EXPECT_EQ(Json("Art/UI.json").at("pages").size(), 1);
}

TEST_F(ContentBuild, PaddingExtendsTheEdgeOrRepeatsATile) {
    Write("Art/UI/Plain.svg", Svg(RedBesideBlue));
    Write("Art/UI/Tile.svg", Svg(RedBesideBlue, "data-tile='true'"));
    Build();

    for (const bool half : {false, true}) {
        // The half page has half the side, so the first pixel past the sprite is at 4 instead of
        // 8.
        const int side = half ? 4 : 8;
        EXPECT_EQ(PixelOf("UI", "Plain", -1, -1, half), Red);
        EXPECT_EQ(PixelOf("UI", "Plain", side, side, half), Blue);
        // A tile's padding continues with the opposite edge: left of the red half comes the blue
        // of the right end. A plain sprite repeats its nearest pixel instead.
        EXPECT_EQ(PixelOf("UI", "Tile", -1, -1, half), Blue);
        EXPECT_EQ(PixelOf("UI", "Tile", side, side, half), Red);
    }
}

TEST_F(ContentBuild, TransparencyNeverDarkensAColour) {
    Write("Art/UI/Dots.svg", Svg("<path d='M2 2h1v1H2z' fill='red'/><path d='M6 6h1v1H6z' fill='red'/>"
                                 "<path d='M7 7h1v1H7z' fill='blue' opacity='0.2'/>"));
    Build();

    // An opacity of 0.2 gives 0.2 * 255 = 51, and the colour stays full blue rather than mixed
    // with black.
    EXPECT_EQ(PixelOf("UI", "Dots", 7, 7), (Pixel{0, 0, 255, 51}));
    // A fully transparent pixel takes the colour of its visible neighbour, so smoothing between
    // the two does not bring in black.
    EXPECT_EQ(PixelOf("UI", "Dots", 1, 1), (Pixel{255, 0, 0, 0}));
    // The half pixel covers four full ones, of which one is red. Its alpha is 255 / 4, rounded to
    // 64, while the red is not thinned out.
    EXPECT_EQ(PixelOf("UI", "Dots", 1, 1, true), (Pixel{255, 0, 0, 64}));
    EXPECT_EQ(PixelOf("UI", "Dots", 0, 0, true), (Pixel{255, 0, 0, 0}));
    // Covers the red dot with alpha 255 and the blue one with 51. Alpha is 306 / 4, rounded to 77,
    // and the colours are weighted by alpha: red 255 * 255 / 306 gives 213 and blue 255 * 51 / 306
    // gives 43.
    EXPECT_EQ(PixelOf("UI", "Dots", 3, 3, true), (Pixel{213, 0, 43, 77}));
}

TEST_F(ContentBuild, SharedFileIsAnInputOfItsNeighbours) {
    Write("Art/Cats/Included.svg", Svg("<defs><xi:include href='_Rig.svg'/></defs><use href='#paw'/>"));
    Write("Art/Cats/Used.svg", Svg("<use href='_Rig.svg#paw'/>"));
    Write("Art/Cats/_Rig.svg", Svg("<path id='paw' d='M0 0h8v8H0z' fill='red'/>"));
    // A folder whose name merely begins like the other one must not count as its neighbour.
    Write("Art/CatsToo/Other.svg", Svg(""));
    Build();

    Write("Art/Cats/_Rig.svg", Svg("<path id='paw' d='M0 0h8v8H0z' fill='blue'/>"));
    // Both ways of referring to the shared file make a drawing depend on it. Only the two drawings
    // and their page are made again.
    EXPECT_THAT(Build(), ElementsAre("Cats-0.png", "Cats/Included.svg", "Cats/Used.svg"));
    EXPECT_EQ(PixelOf("Cats", "Included", 4, 4), Blue);
    EXPECT_EQ(PixelOf("Cats", "Used", 4, 4), Blue);
}

TEST_F(ContentBuild, OnlyWhatChangedIsMadeAgainAndTheResultIsThatOfAFreshBuild) {
    // The atlas Gone has a single drawing, so removing that file later removes the whole atlas.
    for (const Path file : {"UI/Panel.svg", "UI/Button.svg", "Stage/Table.svg", "Gone/Ghost.svg"})
        Write("Art" / file, Svg(""));
    Write("Tables/Old.json", "[]");
    Write("Sound/Effects/hiss.sox", "at 0 synth 0.2 whitenoise gain -6");
    Write("Sound/Effects/note.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCz3|\n");
    Build();
    const nlohmann::json firstVersion = Json("catalog.json").at("version");
    const auto written = std::filesystem::last_write_time(settings.output / "Art/Stage-0.png");
    // With nothing changed, nothing is made.
    EXPECT_THAT(Build(), IsEmpty());

    Write("Art/UI/Panel.svg", Svg(RedBesideBlue));
    // The other drawing on the page is reused, but the page itself has to be packed again.
    EXPECT_THAT(Build(), ElementsAre("UI-0.png", "UI/Panel.svg"));
    EXPECT_NE(Json("catalog.json").at("version"), firstVersion);
    // The time of writing shows that the unchanged page was left alone and not written again with
    // the same content.
    EXPECT_EQ(std::filesystem::last_write_time(settings.output / "Art/Stage-0.png"), written);

    Remove("Art/Gone/Ghost.svg");
    Remove("Tables/Old.json");
    std::filesystem::remove(settings.output / "Art/UI-0.png");
    // Nothing is drawn or packed anew, although a built page was deleted by hand. The comparison
    // with a fresh build below shows that the page is back and that the removed sources left no
    // output.
    EXPECT_THAT(Build(), IsEmpty());

    const auto incremental = Outputs();
    std::filesystem::remove_all(settings.output);
    // Another tool version makes earlier work invalid, so the next build starts from nothing.
    settings.toolVersion = "newer";
    // Three drawings, two pages and two sounds make 7.
    EXPECT_EQ(Build().size(), 7);
    // Equal outputs include the catalog, so its version depends on the content and not on the tool
    // or on the path that led there.
    EXPECT_EQ(Outputs(), incremental);
}

// Each case adds one faulty file to content that builds, and expects a message that names the file
// and the fault.
TEST_F(ContentBuild, FaultIsReportedWithItsFileAndLeavesTheContentAlone) {
    struct Case {
        std::string file, text, message;
    };
    const std::string drawing = "Art/UI/Bad.svg", recipe = "Sound/Effects/bad.sox", tune = "Sound/Music/bad.abc";
    // The head sets four quarter notes to the bar and one tempo, which the tunes below break. Bars
    // count from 0 in the messages, so the short second bar is bar 1.
    const std::string tuneHead = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";
    // The numbers sit just past a limit: borders of 5 and 5 do not fit in a width of 8, a view
    // from 4 with width 6 ends at 10, and 2050 exceeds 2048.
    const std::vector<Case> cases{
        {"Scenes/Bad.json", "{\n\"a\": }", "line 2"},
        {"Scenes/Bad.json", R"({"a": {"b": 1}, "b": 2, "a": 3})", "\"a\" twice"},
        {"Settings/More/Prices.json", "{}", "Tables/Prices.json"},
        {drawing, "<svg>\n<g></svg>", "line 2"},
        {drawing, "<svg width='7' height='8' viewBox='0 0 7 8'/>", "width must be an even number"},
        {drawing, "<svg width='8' height='16' viewBox='0 0 8 8'/>", "match the viewBox"},
        {drawing, "<svg width='8' height='2050' viewBox='0 0 8 2050'/>", "at most 2048"},
        {drawing, Svg("", "data-pivot='1'"), "data-pivot: expected 2 numbers"},
        {drawing, Svg("", "data-pivto='1 2'"), "data-pivto: there is no such attribute"},
        {drawing, Svg("", "data-border='5 0 5 0'"), "data-border: it does not fit"},
        {drawing, Svg("", "data-ppu='0'"), "data-ppu"},
        {drawing, Svg("", "data-tile='yes'"), "data-tile"},
        {drawing, Svg("", "data-sprite='../Name'"), "Atlas/Name"},
        {drawing, Svg("", "data-sprite='UI/Panel'"), "sprite UI/Panel is also in"},
        {drawing, Svg("<view id='Ear' viewBox='4 4 6 2'/>"), "view Ear: it reaches outside"},
        {drawing, Svg("<view id='Ear' viewBox='0 0 2 2'/>", "data-ppu='1'"), "belongs on the views"},
        {drawing, Svg("<use href='_Lost.svg#paw'/>"), "_Lost.svg"},
        {drawing, Svg("<use href='../UI/Panel.svg#paw'/>"), "same folder or below"},
        {drawing, Svg("<g id='twice' id='twice'/>"), "rsvg-convert failed"},
        {recipe, "# A typo.\nta 0 synth 1 sine 440", "line 2: expected \"at\""},
        {recipe, "at synth 1 sine 440", "line 1: expected a time"},
        {recipe, "at 0 synth 0.1 sine 440\nat 0 wobble", "line 2: sox failed"},
        {recipe, "at 0 synth 0.1 sine 440 gain 6", "clipped"},
        {recipe, "loudness -1\nat 0 synth 0.2 sine 440", "clips"},
        {recipe, "at 0 synth 0.1 sine 440 vol 0", "silent"},
        {tune, tuneHead + "CDEF|GAB|cdef|\n", "Bar 1 has 3"},
        {tune, tuneHead + "V:1\nCDEF|GABc|\nV:2\nC4|\n", "quarter notes long"},
        {tune, tuneHead + "CDEF|\nQ:1/4=90\nGABc|\n", "one tempo"},
        {"Art/Atlases.json", R"({"Ghosts": {"pagePerDrawing": true}})", "there is no atlas Ghosts"},
        {"Art/Atlases.json", R"({"UI": {"pagesPerDrawing": true}})", "UI has no setting pagesPerDrawing"},
    };
    // Two of the cases need something to collide with: this table for a second file named Prices,
    // and the panel below for a second sprite UI/Panel.
    Write("Tables/Prices.json", "{}");
    Write("Art/UI/Panel.svg", Svg(""));
    Build();
    const auto before = Outputs();

    for (const auto& [file, text, message] : cases) {
        Write(file, text);
        EXPECT_THAT(BuildError(), AllOf(HasSubstr(file), HasSubstr(message)));
        // Built again without a change, because a failure that was remembered as finished work
        // would pass the second time.
        EXPECT_THAT(BuildError(), HasSubstr(message)) << "the failure was cached as a success";
        // Removed so that the next case meets its own fault and not this one.
        Remove(file);
    }
    // After all the failures the output is still that of the last good build.
    EXPECT_EQ(Outputs(), before);
}

} // namespace
} // namespace Content

/*
 * Turns an SVG drawing into sprites and a PNG raster. BuildDrawing reads the sprites' places and
 * settings from the XML in every build, but runs rsvg-convert only if the drawing or a file it may
 * draw on has changed. SheetBox makes one unit of the drawing equal one pixel, and the sprites'
 * areas depend on this. The helpers report faults by throwing, and Within wraps the calls whose
 * place in the file is worth naming.
 */
#include "Tools/Content/Drawing.h"

#include "Tools/Content/Cache.h"
#include "Tools/Content/Error.h"
#include "Tools/Content/Packer.h"
#include "Tools/Content/Process.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

namespace Content {
namespace {

/// Keeps sums and products of coordinates far from overflowing.
constexpr double MaxCoordinate = 16384;

pugi::xml_document LoadXml(const Path& file) {
    const std::string text = ReadFile(file);
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_string(text.c_str()); !result) {
        const auto line = std::ranges::count(text.substr(0, result.offset), '\n') + 1;
        throw Error("line {} of {}: {}", line, file.filename().string(), result.description());
    }
    return document;
}

/// Adds the files that a document links to, and theirs. rsvg-convert would pass over a missing one in silence.
void AddLinkedFiles(const pugi::xml_document& document, const Path& folder, std::set<Path>& files) {
    for (const pugi::xpath_node& link : document.select_nodes("//@href | //@xlink:href")) {
        const std::string_view target = link.attribute().value();
        if (target.starts_with('#') || target.starts_with("data:")) continue;
        // The fragment is cut off, so "Parts.svg#wheel" stands for Parts.svg. Normalizing comes
        // before the test for "..", so that "a/../../b.svg" is seen to leave the folder.
        const Path name = Path(target.substr(0, target.find('#'))).lexically_normal();
        const Path file = folder / name;
        if (name.is_absolute() || name.string().starts_with("..") || !std::filesystem::is_regular_file(file))
            throw Error("href=\"{}\" names no file in the same folder or below", target);
        // Only a file that is new to the set is followed, which ends the recursion when files link
        // to each other. Its own links are resolved from its own folder.
        if (files.insert(file).second && file.extension() == ".svg")
            AddLinkedFiles(LoadXml(file), file.parent_path(), files);
    }
}

template <std::size_t Count>
std::array<double, Count> Numbers(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<double, Count> numbers{};
    // Commas and blanks both separate, so "0,0 64 64" gives four numbers. Too few make the stream
    // fail, and anything left over is caught by reading `rest`; a missing attribute arrives as
    // empty text and fails as well.
    for (double& number : numbers) stream >> number;
    if (std::string rest; !stream || stream >> rest) throw Error("expected {} number{}", Count, Count == 1 ? "" : "s");
    return numbers;
}

// The checks come before the casts, so each cast to int is exact. A width and height at the limit
// multiply to 268435456, which still fits in an int.
Rect ViewBox(pugi::xml_node node) {
    return Within("viewBox", [&] {
        const auto box = Numbers<4>(node.attribute("viewBox").value());
        for (const double number : box)
            if (number != std::round(number) || std::abs(number) > MaxCoordinate)
                throw Error("expected whole numbers up to {}", MaxCoordinate);
        if (box[2] <= 0 || box[3] <= 0) throw Error("it is empty");
        return Rect{static_cast<int>(box[0]), static_cast<int>(box[1]), static_cast<int>(box[2]),
                    static_cast<int>(box[3])};
    });
}

Rect SheetBox(pugi::xml_node root) {
    const Rect box = ViewBox(root);
    // The attribute is compared as text: for a viewBox 256 wide, "256" passes but "256px" and
    // "256.0" do not.
    for (const auto& [name, length] : {std::pair("width", box.width), std::pair("height", box.height)})
        if (root.attribute(name).value() != std::to_string(length) || length % 2 != 0)
            throw Error("the {} must be an even number and match the viewBox", name);
    return box;
}

/// `box` is the sprite's place in the drawing's own coordinates.
void ApplySetting(Sprite& sprite, Rect box, std::string_view name, const std::string& value) {
    if (name == "data-pivot") {
        const auto [x, y] = Numbers<2>(value);
        // SVG counts y downwards, the pivot upwards from the bottom edge, as fractions of the box.
        // In the box 0 0 100 200, "50 150" becomes (0.5, 0.25).
        sprite.pivot = {(x - box.x) / box.width, (box.Bottom() - y) / box.height};
    } else if (name == "data-border") {
        const auto [left, top, right, bottom] = Numbers<4>(value);
        // The attribute's order is left, top, right, bottom, but the sprite keeps left, bottom,
        // right, top: "4 8 4 2" is stored as {4, 2, 4, 8}.
        sprite.border = {left, bottom, right, top};
        if (std::ranges::min(sprite.border) < 0 || left + right > box.width || top + bottom > box.height)
            throw Error("it does not fit in {} x {}", box.width, box.height);
    } else if (name == "data-ppu") {
        sprite.pixelsPerUnit = Numbers<1>(value)[0];
        if (sprite.pixelsPerUnit <= 0) throw Error("expected a positive number");
    } else if (name == "data-tile") {
        if (value != "true" && value != "false") throw Error("expected true or false");
        sprite.edges = value == "true" ? Edges::Repeat : Edges::Extend;
    } else if (name == "data-sprite") {
        const Path path = value;
        // "UI/Button" replaces the default atlas and name. "Button" has no atlas, and in "A/B/C"
        // the atlas would contain a slash, so both are refused.
        sprite.atlas = path.parent_path();
        sprite.name = path.filename();
        if (sprite.atlas.empty() || sprite.name.empty() || sprite.atlas.find_first_of("/.") != std::string::npos)
            throw Error("expected Atlas/Name");
    } else {
        throw Error("there is no such attribute");
    }
}

bool IsSetting(pugi::xml_attribute attribute) {
    return std::string_view(attribute.name()).starts_with("data-");
}

/// The node is the root or a view.
Sprite ReadSprite(pugi::xml_node node, Rect sheet, std::string atlas, std::string name) {
    const Rect box = ViewBox(node);
    if (box.x < sheet.x || box.y < sheet.y || box.Right() > sheet.Right() || box.Bottom() > sheet.Bottom())
        throw Error("it reaches outside the sheet");
    if (std::max(box.width, box.height) > MaxPageSide) throw Error("a sprite is at most {0} x {0}", MaxPageSide);

    // The raster's first pixel is the corner of the sheet's viewBox, which need not be (0, 0). In
    // a sheet that starts at (-10, -10), a view at (10, 10) has its area at (20, 20). The given
    // names are defaults that data-sprite may replace below.
    Sprite sprite{.atlas = std::move(atlas),
                  .name = std::move(name),
                  .area = {box.x - sheet.x, box.y - sheet.y, box.width, box.height}};
    for (const pugi::xml_attribute attribute : node.attributes())
        if (IsSetting(attribute))
            Within(attribute.name(), [&] { ApplySetting(sprite, box, attribute.name(), attribute.value()); });
    return sprite;
}

std::vector<Sprite> ReadSprites(pugi::xml_node root, const std::string& atlas, const std::string& name) {
    const Rect sheet = SheetBox(root);
    const pugi::xpath_node_set views = root.select_nodes("//view");
    // A drawing without views is one sprite named after the file. With views, each is a sprite of
    // its own: the view "gold" in Coin.svg is called Coin.gold.
    if (views.empty()) return {ReadSprite(root, sheet, atlas, name)};

    // With views present the root is not read as a sprite, so a setting there would have no
    // effect.
    for (const pugi::xml_attribute attribute : root.attributes())
        if (IsSetting(attribute)) throw Error("in a sheet, {} belongs on the views", attribute.name());
    std::vector<Sprite> sprites;
    for (const pugi::xpath_node& view : views) {
        const std::string id = view.node().attribute("id").value();
        if (id.empty()) throw Error("a view has no id");
        Within("view " + id, [&] { sprites.push_back(ReadSprite(view.node(), sheet, atlas, name + "." + id)); });
    }
    return sprites;
}

} // namespace

// Files with a leading underscore are only material for drawings; Builder makes no sprites from
// them.
bool IsShared(const Path& file) {
    return file.filename().string().starts_with('_');
}

std::vector<Sprite> BuildDrawing(const Path& file, const std::vector<Path>& sharedFiles, Cache& cache) {
    const Path folder = file.parent_path();
    const pugi::xml_document document = LoadXml(file);
    // By default the folder names the atlas and the file names the sprite: UI/Coin.svg gives Coin
    // in the atlas UI.
    std::vector<Sprite> sprites = ReadSprites(document.document_element(), folder.filename(), file.stem());

    // A shared file counts even if no link names it, since a style can reach it too.
    std::set<Path> files{file};
    AddLinkedFiles(document, folder, files);
    // Only shared files in the drawing's folder or below count. The empty part adds a closing
    // slash, without which the folder UI would also match UI2.
    for (const Path& shared : sharedFiles)
        if (shared.native().starts_with((folder / "").native())) files.insert(shared);
    Digest inputs;
    // The set is sorted and free of duplicates, so the same files give the same digest whatever
    // order the links come in.
    for (const Path& input : files) inputs.Add(input.native()).AddFile(input);

    constexpr auto Raster = "Raster.png";
    const Path results = cache.Results(folder.filename() / file.filename(), inputs, [&](const Path& draft) {
        RunProgram({"rsvg-convert", "--output", draft / Raster, file});
    });
    // The path is known only once the results exist. All sprites of a sheet share the one raster
    // and differ in their areas.
    for (Sprite& sprite : sprites) sprite.raster = results / Raster;
    return sprites;
}

} // namespace Content

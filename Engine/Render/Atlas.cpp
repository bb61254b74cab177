/*
 * Builds an atlas from its JSON description and hands out its sprites. Load reads the pages first,
 * since a sprite names its page by index and shares that page's texture with the others on it.
 * Sizes and scales that are not above 0 fail at the JSON node that holds them.
 */
#include "Engine/Render/Atlas.h"

#include "Engine/Render/Texture.h"

namespace Engine {
namespace {

std::shared_ptr<Texture> ReadPage(const JsonNode& node, const AssetEntry& entry) {
    const auto size = ReadAs<IVec2>(node["size"]);
    if (size.x <= 0 || size.y <= 0) node["size"].Fail("expected a size above 0");
    return std::make_shared<Texture>(size, entry.Companion(node["full"].String()),
                                     entry.Companion(node["half"].String()));
}

Sprite ReadSprite(const JsonNode& node, const std::vector<std::shared_ptr<Texture>>& pages) {
    const auto area = ReadAs<Rect>(node["rect"]);
    const auto pixelsPerUnit = ReadAs<float>(node["pixelsPerUnit"]);
    if (area.IsEmpty()) node["rect"].Fail("expected a size above 0");
    if (pixelsPerUnit <= 0) node["pixelsPerUnit"].Fail("expected a number above 0");
    return {.name = node.Key(),
            .size = area.Size(),
            .pivot = ReadAs<Vec2>(node["pivot"]),
            .border = ReadAs<Vec4>(node["border"]),
            .pixelsPerUnit = pixelsPerUnit,
            .texture = pages[node["page"].Integer(0, std::ssize(pages) - 1)],
            .area = area};
}

} // namespace

Asset<Atlas> Atlas::Load(const AssetEntry& entry) {
    const JsonNode file = entry.ReadJson();
    std::vector<std::shared_ptr<Texture>> pages;
    for (const JsonNode& page : file["pages"].Elements()) pages.push_back(ReadPage(page, entry));

    auto atlas = std::make_shared<Atlas>();
    // Should a name come twice, the later sprite replaces the earlier.
    for (const JsonNode& sprite : file["sprites"].Members()) atlas->sprites[sprite.Key()] = ReadSprite(sprite, pages);
    return atlas;
}

Asset<Sprite> Atlas::Find(std::string_view name) {
    const auto found = sprites.find(name);
    // The pointer leads to the sprite but shares ownership of the atlas, so the atlas must itself
    // be held by a shared pointer, as Load makes it. A map's elements do not move when others are
    // added.
    return found == sprites.end() ? nullptr : Asset<Sprite>(shared_from_this(), &found->second);
}

std::vector<Asset<Sprite>> Atlas::Sprites() {
    std::vector<Asset<Sprite>> all;
    for (auto& [name, sprite] : sprites) all.emplace_back(shared_from_this(), &sprite);
    return all;
}

} // namespace Engine

/*
 * Derives text layout data from an atlas. UpdateSpriteAssetFromAtlas empties the tables and calls
 * Append for each sprite, which writes a glyph, a character and a legacy entry at the same index.
 * Names are hashed into code points, and FindCharacter hashes its argument the same way to find
 * the entry.
 */
#include "Scripts/Utilities/TextSpriteAtlas.h"

#include "Engine/Core/Log.h"

namespace Borvane {
namespace {

/// FNV-1a, which unlike std::hash is the same everywhere.
char32_t TextHash(std::string_view text) {
    std::uint32_t hash = 2166136261;
    // The product is meant to wrap at 32 bits, and the unsigned byte keeps letters beyond ASCII
    // from being sign-extended.
    for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619;
    return hash;
}

} // namespace

void TextSpriteAtlas::UpdateSpriteAssetFromAtlas() {
    if (!atlas) return Log::Error("SpriteAtlas is not assigned");
    const std::vector<Asset<Sprite>> sprites = atlas->Sprites();
    if (sprites.empty()) return Log::Error("No sprites found in the SpriteAtlas");

    spriteSheet = sprites.front()->texture;
    material = Material{spriteSheet};

    // These are cleared together because the lookup and the glyph indices are positions in the
    // tables.
    glyphTable.clear();
    characterTable.clear();
    characterLookup.clear();
    legacySprites.clear();
    for (const Asset<Sprite>& sprite : sprites) Append(sprite);
}

Asset<Sprite> TextSpriteAtlas::GetSpriteByName(std::string_view name) const {
    // This asks the atlas itself, so it works before the tables are filled, unlike the two lookups
    // below.
    return atlas ? atlas->Find(name) : nullptr;
}

Asset<Sprite> TextSpriteAtlas::GetSpriteByIndex(int index) const {
    return index >= 0 && index < std::ssize(legacySprites) ? legacySprites[index].sprite : nullptr;
}

// The pointer leads into the character table and is invalid after the next update.
const TextSpriteAtlas::SpriteCharacter* TextSpriteAtlas::FindCharacter(std::string_view name) const {
    const auto found = characterLookup.find(TextHash(name));
    return found == characterLookup.end() ? nullptr : &characterTable[found->second];
}

void TextSpriteAtlas::Append(const Asset<Sprite>& sprite) {
    const int index = static_cast<int>(glyphTable.size());
    const char32_t codePoint = TextHash(sprite->name);
    const Rect& area = sprite->area;
    const Vec2 size = sprite->SizeInUnits();
    // The offset is measured from the middle of the bottom edge: a 2 by 4 sprite with its pivot at
    // (0.5, 0.5) gives (1, 2) - (1, 0) = (0, 2).
    const Vec2 bearing = sprite->pivot * size - Vec2(size.x / 2, 0);

    glyphTable.push_back({.index = index,
                          .corner = area.min,
                          .pixelSize = area.Size(),
                          .size = size,
                          .bearing = bearing,
                          .advance = size.x});
    characterTable.push_back({.codePoint = codePoint, .name = sprite->name, .glyphIndex = index});
    // An existing code point is not replaced, so among sprites of the same name the first is
    // found, though the tables hold them all.
    characterLookup.emplace(codePoint, index);
    legacySprites.push_back({.name = sprite->name,
                             .codePoint = codePoint,
                             .area = area,
                             .offset = bearing,
                             .advance = size.x,
                             .sprite = sprite});
}

} // namespace Borvane

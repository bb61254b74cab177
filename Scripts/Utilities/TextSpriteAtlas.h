#pragma once

#include "Engine/Render/Atlas.h"
#include "Scripts/Namespace.h"

namespace Borvane {

/// An authoring aid: a settings asset that works out from an atlas how its sprites stand in a line of text. Rectangles
/// are in pixels of the sprite sheet, and all other lengths in units.
class TextSpriteAtlas {
public:
    struct SpriteGlyph {
        int index = 0;
        IVec2 corner{0};
        IVec2 pixelSize{0};
        Vec2 size{0};
        Vec2 bearing{0};
        float advance = 0;
        float scale = 1;
        int atlasIndex = 0;
    };

    struct SpriteCharacter {
        char32_t codePoint = 0;
        std::string name;
        int glyphIndex = 0;
        float scale = 1;
    };

    /// A glyph and its character in one, as the legacy list has them.
    struct SpriteInfo {
        std::string name;
        char32_t codePoint = 0;
        Rect area;
        Vec2 offset{0};
        float advance = 0;
        float scale = 1;
        Asset<Sprite> sprite;
    };

    /// All sprites are shaded alike, so the texture is all there is to choose.
    struct Material {
        std::shared_ptr<Texture> mainTexture;
    };

    static void Describe(TypeBuilder<TextSpriteAtlas>& type) { type.Field("atlas", &TextSpriteAtlas::atlas); }

    const Asset<Engine::Atlas>& Atlas() const { return atlas; }

    /// Fills the tables anew. Without an atlas, or with an empty one, it logs an error and leaves them as they are.
    void UpdateSpriteAssetFromAtlas();

    /// Each is null when there is no such sprite.
    Asset<Sprite> GetSpriteByName(std::string_view name) const;
    Asset<Sprite> GetSpriteByIndex(int index) const;
    const SpriteCharacter* FindCharacter(std::string_view name) const;

    std::shared_ptr<Texture> spriteSheet;
    std::optional<Material> material;
    std::vector<SpriteGlyph> glyphTable;
    std::vector<SpriteCharacter> characterTable;
    std::vector<SpriteInfo> legacySprites;

private:
    void Append(const Asset<Sprite>& sprite);

    Asset<Engine::Atlas> atlas;
    /// Places in the character table, by code point.
    std::map<char32_t, int> characterLookup;
};

} // namespace Borvane

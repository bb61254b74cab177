#pragma once

#include "Engine/Render/Batch.h"

namespace Engine {

struct Sprite;

/// Collects what a frame draws, from back to front, in as few batches as keep that order.
class Painter {
public:
    /// A corner of a triangle, and its place on the sprite in fractions of that sprite's size.
    struct Corner {
        Vec3 position;
        Vec2 onSprite;
    };

    /// What a drawing gave the painter, in screen pixels, kept so that a drawing at rest can give it again without
    /// working it out. It holds for the transform, the clip and the screen that it was made under.
    class Recording {
        friend class Painter;
        /// Polygons of one texture that lie together, as the letters of a line do, and so go to one batch together.
        struct Shape {
            /// In the textures; none for a plain colour.
            std::optional<std::size_t> texture;
            Rect bounds;
            /// Its corners and polygons end here, and begin where those of the shape before end.
            std::size_t end, polygonEnd;
        };

        /// A texture, and where it lies. The recording does not keep it: a glyph page that the glyph cache has thrown
        /// away goes.
        using KeptTexture = std::pair<std::weak_ptr<Texture>, const Texture*>;

        Mat4 transform{0};
        Rect clip, screen;
        /// Each once.
        std::vector<KeptTexture> textures;
        std::vector<Shape> shapes;
        std::vector<Vertex> vertices;
        /// The number of corners of each polygon.
        std::vector<std::uint8_t> polygons;
    };

    /// Forgets what was drawn, the transform and the clip.
    void Begin(IVec2 screenSize);
    std::span<const Batch> Batches() const { return {batches.data(), batchCount}; }

    /// Takes the coordinates of what follows to screen pixels, after the division by w.
    void SetTransform(const Mat4& toScreen) { transform = toScreen; }
    const Mat4& GetTransform() const { return transform; }
    /// Nothing that follows is drawn outside this part of the screen.
    void SetClip(const Rect& screenArea) { clip = screenArea.Intersection(screen); }
    /// False when nothing drawn in the area would be seen.
    bool CanShow(const Rect& area) const;

    /// Stretches a part of the sprite, given in fractions of its size, over the area.
    void Draw(const Sprite& sprite, const Rect& area, Color color, const Rect& part = {{0, 0}, {1, 1}});
    /// Keeps the sprite's borders at `borderScale` units per pixel, or less where the area is too small for them.
    void DrawSliced(const Sprite& sprite, const Rect& area, Color color, float borderScale);
    /// Like Draw, for a part that may reach beyond 0 to 1 on any side: the sprite repeats.
    void DrawTiled(const Sprite& sprite, const Rect& area, Color color, const Rect& part);
    /// Without a sprite it is plain.
    void DrawTriangle(const Sprite* sprite, const std::array<Corner, 3>& corners, Color color);

    /// While it lasts, what is drawn is kept in the recording as well, if there is one.
    class Recorder {
    public:
        explicit Recorder(Painter& painter) : painter(painter) {}
        Recorder(const Recorder&) = delete;
        Recorder& operator=(const Recorder&) = delete;
        ~Recorder() { painter.recording = nullptr; }

    private:
        Painter& painter;
    };

    /// Makes the recording anew, under the present transform, clip and screen.
    [[nodiscard]] Recorder Record(Recording* into);
    /// Draws again what was recorded, and says so, if it was recorded under the present transform, clip and screen.
    bool Replay(const Recording& recorded);

private:
    /// A corner before the division by w.
    struct Projected {
        Vec4 position;
        Vec2 onSprite;
    };

    /// Where a tile of a tiled drawing lies along one axis of its area, which part of the sprite it shows there, and
    /// which of the line's edges it lies between.
    struct Tile {
        float from, to, partFrom, partTo;
        std::size_t fromEdge, toEdge;
    };

    /// The tiles along one axis, and the edges between them, each once.
    struct TileLine {
        void Clear();
        void Add(float from, float to, float partFrom, float partTo);

        std::vector<Tile> tiles;
        std::vector<float> edges;
    };

    /// The tiles, as they have been laid out, for a drawing that is flat and wholly in view.
    void DrawTiles(const Sprite& sprite, Pixel color, const Rect& bounds);
    /// Draw, for a colour already in bytes.
    void DrawQuad(const Sprite& sprite, const Rect& area, Pixel color, const Rect& part);
    std::array<Projected, 4> Project(const Rect& area, const Rect& part) const;
    /// Cuts it in four as many times over as its depth calls for, or as are allowed.
    void AddTriangle(const Sprite* sprite, const std::array<Projected, 3>& corners, Pixel color, int cutsAllowed);
    void Add(const Sprite* sprite, std::span<const Projected> corners, Pixel color);
    /// A corner on the screen, with its place on the sprite, as the display takes it.
    Vertex OnDisplay(const Sprite* sprite, const Vertex& corner) const;
    /// Where the area lies on the screen, if it is all within the clip and the same depth throughout.
    std::optional<Rect> WholeInView(const Rect& area) const;
    Batch& BatchFor(const std::shared_ptr<Texture>& texture, const Rect& bounds);
    /// The earliest batch of the texture that a shape within the bounds may join, if any.
    Batch* BatchToJoin(const Texture* texture, const Rect& bounds);
    Batch& NewBatch(std::shared_ptr<Texture> texture);
    /// Adds the shape to the recording.
    void Keep(const std::shared_ptr<Texture>& texture, std::span<const Vertex> corners, const Rect& bounds);

    Rect screen;
    Rect clip;
    Mat4 transform{1};
    /// Those beyond the count are kept for their memory.
    std::vector<Batch> batches;
    std::size_t batchCount = 0;
    Recording* recording = nullptr;
    /// Across and up, for the tiled drawing at hand, and the places of its corners on the screen.
    std::array<TileLine, 2> tiles;
    std::vector<Vec2> tileCorners;
};

} // namespace Engine

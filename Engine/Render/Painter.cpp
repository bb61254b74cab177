#include "Engine/Render/Painter.h"

#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// What comes nearer to the camera than this is dropped.
constexpr float NearestDepth = 0.01f;

/// A convex shape in screen pixels: a triangle or a quad, with a corner more for each side that has cut it.
struct Polygon {
    void Add(const Vertex& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }

    /// Keeps what lies on one side of a limit: above it for the sign 1, and below it for -1.
    Polygon Cut(int axis, float sign, float limit) const {
        Polygon kept;
        for (std::size_t i = 0; i < count; ++i) {
            const Vertex &from = corners[i], &to = corners[(i + 1) % count];
            const float fromDepth = (from.position[axis] - limit) * sign, toDepth = (to.position[axis] - limit) * sign;
            if (fromDepth >= 0) kept.Add(from);
            if ((fromDepth >= 0) == (toDepth >= 0)) continue;
            const float along = fromDepth / (fromDepth - toDepth);
            kept.Add({from.position + (to.position - from.position) * along, from.color,
                      from.source + (to.source - from.source) * along});
        }
        return kept;
    }

    std::array<Vertex, 8> corners;
    std::size_t count = 0;
};

constexpr Rect NoBounds{Vec2(INFINITY), Vec2(-INFINITY)};
/// The texture of a plain colour.
const std::shared_ptr<Texture> Plain;

Vec2 OnScreen(Vec4 position) {
    return Vec2(position) / position.w;
}

Vec2 OnTexture(const Sprite& sprite, Vec2 onSprite) {
    return sprite.area.At({onSprite.x, 1 - onSprite.y}) / Vec2(sprite.texture->Size());
}

/// The display stretches a texture evenly, without regard to depth. This is the number of strips into which a length
/// must be cut for that to be off by no more than half a pixel.
int StripsBetween(Vec4 from, Vec4 to) {
    constexpr int Most = 16;
    if (from.w == to.w) return 1;
    const float nearest = std::min(from.w, to.w);
    if (nearest < NearestDepth) return Most;
    const float error = glm::distance(OnScreen(from), OnScreen(to)) * std::abs(from.w - to.w) / nearest / 4;
    return 1 + static_cast<int>(std::fmin(std::sqrt(2 * error), Most - 1));
}

Rect PartOf(const Rect& whole, const Rect& fractions) {
    return {whole.At(fractions.min), whole.At(fractions.max)};
}

} // namespace

void Painter::Begin(IVec2 screenSize) {
    clip = screen = {{0, 0}, screenSize};
    transform = Mat4(1);
    recording = nullptr;
    for (Batch& batch : batches) batch.Reset(nullptr);
    batchCount = 0;
}

bool Painter::CanShow(const Rect& area) const {
    Rect bounds = NoBounds;
    for (const Projected& corner : Project(area, {})) {
        if (corner.position.w < NearestDepth) return false;
        bounds = bounds.Union({OnScreen(corner.position), OnScreen(corner.position)});
    }
    return bounds.Overlaps(clip);
}

void Painter::Draw(const Sprite& sprite, const Rect& area, Color color, const Rect& part) {
    DrawQuad(sprite, area, color.ToBytes(), part);
}

void Painter::DrawQuad(const Sprite& sprite, const Rect& area, Pixel bytes, const Rect& part) {
    const auto quad = Project(area, part);
    const IVec2 strips{StripsBetween(quad[0].position, quad[1].position),
                       StripsBetween(quad[0].position, quad[3].position)};
    if (strips == IVec2(1)) return Add(&sprite, quad, bytes);

    // An uneven stretch shows along a cell's diagonal too, so the cells are kept small in both directions.
    const int cells = std::max(strips.x, strips.y);
    for (int y = 0; y < cells; ++y) {
        for (int x = 0; x < cells; ++x) {
            const Rect cell{Vec2(x, y) / Vec2(cells), Vec2(x + 1, y + 1) / Vec2(cells)};
            Add(&sprite, Project(PartOf(area, cell), PartOf(part, cell)), bytes);
        }
    }
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& area, Color color, float borderScale) {
    if (area.IsEmpty()) return;
    const Vec2 low{sprite.border.x, sprite.border.y}, high{sprite.border.z, sprite.border.w};
    // All four borders shrink alike, so that round corners stay round.
    const Vec2 room = area.Size() / glm::max(low + high, 1e-6f);
    const float scale = std::min({borderScale, room.x, room.y});

    const std::array edges{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array cuts{Vec2(0), low / sprite.size, 1.f - high / sprite.size, Vec2(1)};
    const Pixel bytes = color.ToBytes();
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto slice = [x, y](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            };
            if (!slice(edges).IsEmpty()) DrawQuad(sprite, slice(edges), bytes, slice(cuts));
        }
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& area, Color color, const Rect& part) {
    constexpr int MostTiles = 256;
    // Only the place within a tile matters, and a part that has scrolled far would lose its precision.
    const Vec2 start = glm::fract(part.min), size = part.Size();
    const Rect covered{glm::min(start, start + size), glm::max(start, start + size)};
    for (const int axis : {0, 1}) {
        TileLine& line = tiles[axis];
        line.Clear();
        const float first = std::floor(covered.min[axis]), length = area.max[axis] - area.min[axis];
        for (int i = 0; i < MostTiles && first + i < covered.max[axis]; ++i) {
            const float tile = first + i;
            const float from = glm::max(covered.min[axis], tile), to = glm::min(covered.max[axis], tile + 1);
            if (to > from)
                line.Add(area.min[axis] + length * ((from - start[axis]) / size[axis]),
                         area.min[axis] + length * ((to - start[axis]) / size[axis]), from - tile, to - tile);
        }
    }

    const Pixel bytes = color.ToBytes();
    // Seen flat and whole, as a background is, the tiles need no cutting and go to one batch together.
    if (const std::optional<Rect> whole = bytes[3] > 0 ? WholeInView(area) : std::nullopt)
        return DrawTiles(sprite, bytes, *whole);
    for (const Tile& row : tiles[1].tiles) {
        for (const Tile& column : tiles[0].tiles)
            DrawQuad(sprite, {{column.from, row.from}, {column.to, row.to}}, bytes,
                     {{column.partFrom, row.partFrom}, {column.partTo, row.partTo}});
    }
}

void Painter::DrawTiles(const Sprite& sprite, Pixel color, const Rect& bounds) {
    const auto& [columns, rows] = tiles;
    if (columns.tiles.empty() || rows.tiles.empty()) return;
    // Neighbouring tiles share their corners, so each corner is placed once, as Project and OnDisplay would place it.
    const std::size_t width = columns.edges.size();
    tileCorners.resize(width * rows.edges.size());
    for (std::size_t y = 0; y < rows.edges.size(); ++y) {
        const Vec4 bottom = transform[1] * rows.edges[y] + transform[3];
        for (std::size_t x = 0; x < width; ++x) {
            const Vec2 position = OnScreen(transform[0] * columns.edges[x] + bottom);
            tileCorners[y * width + x] = {position.x, screen.max.y - position.y};
        }
    }

    // As OnTexture finds them, an axis at a time.
    const Rect& onSprite = sprite.area;
    const Vec2 textureSize(sprite.texture->Size());
    Batch& together = BatchFor(sprite.texture, bounds);
    for (const Tile& row : rows.tiles) {
        const std::array y{row.fromEdge, row.toEdge};
        const std::array v{onSprite.min.y + onSprite.Size().y * (1 - row.partFrom),
                           onSprite.min.y + onSprite.Size().y * (1 - row.partTo)};
        // A row at a time, its corners going round each tile as Project's do.
        const auto added = together.AddQuads(columns.tiles.size(), bounds, [&](std::size_t i) {
            const Tile& column = columns.tiles[i / 4];
            const std::size_t across = i % 4 == 1 || i % 4 == 2, up = i % 4 >= 2;
            const float u = onSprite.min.x + onSprite.Size().x * (across ? column.partTo : column.partFrom);
            return Vertex{tileCorners[y[up] * width + (across ? column.toEdge : column.fromEdge)], color,
                          Vec2(u, v[up]) / textureSize};
        });
        for (std::size_t tile = 0; recording && tile < columns.tiles.size(); ++tile)
            Keep(sprite.texture, added.subspan(tile * 4, 4), bounds);
    }
}

void Painter::TileLine::Clear() {
    tiles.clear();
    edges.clear();
}

void Painter::TileLine::Add(float from, float to, float partFrom, float partTo) {
    if (edges.empty() || edges.back() != from) edges.push_back(from);
    const std::size_t fromEdge = edges.size() - 1;
    edges.push_back(to);
    tiles.push_back({from, to, partFrom, partTo, fromEdge, edges.size() - 1});
}

std::optional<Rect> Painter::WholeInView(const Rect& area) const {
    if (transform[0].w != 0 || transform[1].w != 0 || !(transform[3].w >= NearestDepth)) return std::nullopt;
    Rect bounds = NoBounds;
    for (const Projected& corner : Project(area, {})) {
        const Vec2 position = OnScreen(corner.position);
        if (!std::isfinite(position.x + position.y)) return std::nullopt;
        bounds = bounds.Union({position, position});
    }
    if (bounds.IsEmpty() || bounds.Intersection(clip) != bounds) return std::nullopt;
    return bounds;
}

void Painter::DrawTriangle(const Sprite* sprite, const std::array<Corner, 3>& corners, Color color) {
    std::array<Projected, 3> triangle;
    std::ranges::transform(corners, triangle.begin(), [this](const Corner& corner) {
        return Projected{transform * Vec4(corner.position, 1), corner.onSprite};
    });
    constexpr int MostCuts = 4;
    AddTriangle(sprite, triangle, color.ToBytes(), sprite ? MostCuts : 0);
}

std::array<Painter::Projected, 4> Painter::Project(const Rect& area, const Rect& part) const {
    const Vec4 left = transform[0] * area.min.x, right = transform[0] * area.max.x;
    const Vec4 bottom = transform[1] * area.min.y + transform[3], top = transform[1] * area.max.y + transform[3];
    // Each corner's place on the sprite is written whole, since reading back one that was written in halves waits.
    const glm::vec4 uv(part.min, part.max);
    const auto pick = [&uv](int x, int y) { return Vec2(uv[x], uv[y]); };
    return {{{left + bottom, pick(0, 1)},
             {right + bottom, pick(2, 1)},
             {right + top, pick(2, 3)},
             {left + top, pick(0, 3)}}};
}

void Painter::AddTriangle(const Sprite* sprite, const std::array<Projected, 3>& corners, Pixel color, int cutsAllowed) {
    const auto& [a, b, c] = corners;
    const int strips = std::max({StripsBetween(a.position, b.position), StripsBetween(b.position, c.position),
                                 StripsBetween(c.position, a.position)});
    if (strips == 1 || cutsAllowed == 0) return Add(sprite, corners, color);

    const auto between = [](const Projected& from, const Projected& to) {
        return Projected{(from.position + to.position) / 2.f, (from.onSprite + to.onSprite) / 2.f};
    };
    const Projected ab = between(a, b), bc = between(b, c), ca = between(c, a);
    for (const auto& quarter : {std::array{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}})
        AddTriangle(sprite, quarter, color, cutsAllowed - 1);
}

void Painter::Add(const Sprite* sprite, std::span<const Projected> corners, Pixel color) {
    if (color[3] == 0) return;
    Polygon polygon;
    Rect bounds = NoBounds;
    for (const Projected& corner : corners) {
        const Vec2 position = OnScreen(corner.position);
        if (corner.position.w < NearestDepth || !std::isfinite(position.x + position.y)) return;
        polygon.Add({position, color, corner.onSprite});
        bounds = bounds.Union({position, position});
    }

    const Rect seen = bounds.Intersection(clip);
    if (seen.IsEmpty()) return;
    for (const int axis : {0, 1}) {
        if (bounds.min[axis] < clip.min[axis]) polygon = polygon.Cut(axis, 1, clip.min[axis]);
        if (bounds.max[axis] > clip.max[axis]) polygon = polygon.Cut(axis, -1, clip.max[axis]);
    }
    if (polygon.count < 3) return;

    // Each corner is made once, straight into the batch: reading back one that had been written in parts would wait.
    const std::shared_ptr<Texture>& texture = sprite ? sprite->texture : Plain;
    const auto added = BatchFor(texture, seen).Add(polygon.count, seen, [&](std::size_t i) {
        return OnDisplay(sprite, polygon.corners[i]);
    });
    if (recording) Keep(texture, added, seen);
}

Vertex Painter::OnDisplay(const Sprite* sprite, const Vertex& corner) const {
    return {{corner.position.x, screen.max.y - corner.position.y},
            corner.color,
            sprite ? OnTexture(*sprite, corner.source) : corner.source};
}

void Painter::Keep(const std::shared_ptr<Texture>& texture, std::span<const Vertex> corners, const Rect& bounds) {
    std::optional<std::size_t> kept;
    if (texture) {
        const auto known = std::ranges::find(recording->textures, texture.get(), &Recording::KeptTexture::second);
        kept = static_cast<std::size_t>(known - recording->textures.begin());
        if (known == recording->textures.end()) recording->textures.emplace_back(texture, texture.get());
    }
    recording->vertices.insert(recording->vertices.end(), corners.begin(), corners.end());
    recording->polygons.push_back(static_cast<std::uint8_t>(corners.size()));
    const Recording::Shape added{kept, bounds, recording->vertices.size(), recording->polygons.size()};
    // A polygon joins the shape before when they lie together, as the letters of a line do. A batch is then found for
    // the rectangle around both, which overtakes nothing that either overlaps.
    std::vector<Recording::Shape>& shapes = recording->shapes;
    if (!shapes.empty() && shapes.back().texture == kept && AreNeighbours(shapes.back().bounds, bounds))
        shapes.back() = {kept, shapes.back().bounds.Union(bounds), added.end, added.polygonEnd};
    else
        shapes.push_back(added);
}

Painter::Recorder Painter::Record(Recording* into) {
    recording = into;
    if (into) {
        into->transform = transform;
        into->clip = clip;
        into->screen = screen;
        into->textures.clear();
        into->shapes.clear();
        into->vertices.clear();
        into->polygons.clear();
    }
    return Recorder(*this);
}

bool Painter::Replay(const Recording& recorded) {
    if (recorded.transform != transform || recorded.clip != clip || recorded.screen != screen) return false;
    // What holds a texture that is there now holds it for the rest of the picture.
    if (std::ranges::any_of(recorded.textures, [](const auto& texture) { return texture.first.expired(); }))
        return false;
    std::size_t begin = 0, polygonBegin = 0;
    for (const Recording::Shape& shape : recorded.shapes) {
        const auto* texture = shape.texture ? &recorded.textures[*shape.texture] : nullptr;
        Batch* batch = BatchToJoin(texture ? texture->second : nullptr, shape.bounds);
        if (!batch) batch = &NewBatch(texture ? texture->first.lock() : Plain);
        batch->Add(std::span(recorded.vertices.begin() + begin, recorded.vertices.begin() + shape.end),
                   std::span(recorded.polygons.begin() + polygonBegin, recorded.polygons.begin() + shape.polygonEnd),
                   shape.bounds);
        begin = shape.end;
        polygonBegin = shape.polygonEnd;
    }
    return true;
}

Batch& Painter::BatchFor(const std::shared_ptr<Texture>& texture, const Rect& bounds) {
    if (Batch* joined = BatchToJoin(texture.get(), bounds)) return *joined;
    return NewBatch(texture);
}

Batch* Painter::BatchToJoin(const Texture* texture, const Rect& bounds) {
    // A shape may be drawn before its turn, as long as it overtakes nothing that it overlaps. It joins the earliest
    // batch that it can: then what is drawn over it later can join an early batch too, as the icons of a grid of cards
    // do, each between its card and its badges.
    Batch* earliest = nullptr;
    for (std::size_t i = batchCount; i-- > 0;) {
        if (batches[i].texture.get() == texture) earliest = &batches[i];
        if (batches[i].Overlaps(bounds)) break;
    }
    return earliest;
}

Batch& Painter::NewBatch(std::shared_ptr<Texture> texture) {
    if (batchCount == batches.size()) batches.emplace_back();
    batches[batchCount].Reset(std::move(texture));
    return batches[batchCount++];
}

} // namespace Engine

#include "Engine/Render/DrawList.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/SortingGroup.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"

#include <glm/matrix.hpp>

#include <cmath>
#include <utility>

namespace Engine {
namespace {

/// What is nearer to the view than this stays awake.
constexpr float SleepingDistance = 1;
/// Each picture counts as this much travel, so that a sleeper whose fields have made it larger is found: the nearer it
/// is, the sooner.
constexpr double Creep = 0.1;

/// The four planes through the camera and the edges of the screen.
class View {
public:
    explicit View(const Mat4& toScreen) {
        const Mat4 rows = glm::transpose(toScreen);
        const Vec2 size = Screen::Size();
        planes = {rows[0], rows[1], rows[3] * size.x - rows[0], rows[3] * size.y - rows[1]};
        for (Vec4& plane : planes) plane /= glm::length(Vec3(plane));
    }

    /// Negative inside.
    float DistanceTo(Vec4 point) const {
        float distance = -INFINITY;
        for (const Vec4& plane : planes) distance = std::max(distance, -glm::dot(plane, point));
        return distance;
    }

private:
    std::array<Vec4, 4> planes;
};

float LargestScale(const Mat4& matrix) {
    const auto squared = [&matrix](int axis) { return glm::dot(matrix[axis], matrix[axis]); };
    return std::sqrt(std::max({squared(0), squared(1), squared(2)}));
}

/// Rounded, since the parts of a figure that has been turned round are no longer at exactly the same z.
float DepthOf(const Component& component) {
    const float z = component.GetTransform().Position().z;
    return std::isnan(z) ? 0 : std::round(z * 1000);
}

bool ComesBefore(const Component& a, const Component& b) {
    if (&a.Object() != &b.Object()) return a.Object().ComesBefore(b.Object());
    for (const auto& component : a.Object().Components())
        if (component.get() == &a || component.get() == &b) return component.get() == &a;
    return false;
}

} // namespace

void DrawList::Draw(Painter& painter) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Mat4 toScreen = camera->ToScreen();
    Follow(*camera, toScreen);
    Cull(toScreen);

    // Mostly they are drawn in the order of the last picture, so that is tried first.
    std::ranges::sort(inView, {}, &Entry::drawnAt);
    const auto isBehind = [this](const Entry& a, const Entry& b) { return IsBehind(a, b); };
    if (!std::ranges::is_sorted(inView, isBehind)) std::ranges::sort(inView, isBehind);
    for (std::size_t i = 0; i < inView.size(); ++i) inView[i].drawable->drawnAt = i;
    for (const Entry& entry : inView) {
        painter.SetTransform(toScreen * entry.drawable->GetTransform().WorldMatrix());
        Guarded([&] { entry.drawable->Draw(painter); });
    }
}

void DrawList::Add(Drawable& drawable) {
    Remove(drawable);
    drawable.awakeAt = awake.size();
    awake.push_back(&drawable);
}

void DrawList::Remove(Drawable& drawable) {
    if (const auto place = std::exchange(drawable.asleepAt, std::nullopt)) asleep.erase(*place);
    if (!drawable.awakeAt) return;
    awake.back()->awakeAt = drawable.awakeAt;
    awake[*drawable.awakeAt] = awake.back();
    awake.pop_back();
    drawable.awakeAt.reset();
}

void DrawList::Follow(const Camera& camera, const Mat4& toScreen) {
    const Vec3 position = camera.GetTransform().Position();
    const float step = glm::distance(position, std::exchange(lastPosition, position));
    // A camera that turns or zooms can bring anything into view at once.
    const bool onlyMoved = std::isfinite(step) && glm::mat3x4(toScreen) == glm::mat3x4(lastToScreen);
    lastToScreen = toScreen;
    if (onlyMoved) travelled += step + Creep;
    while (!asleep.empty() && (!onlyMoved || asleep.begin()->first <= travelled)) Add(*asleep.begin()->second);
}

void DrawList::Cull(const Mat4& toScreen) {
    const View view(toScreen);
    inView.clear();
    ranks.clear();
    // Backwards, since the last takes the place of one that is removed.
    for (std::size_t i = awake.size(); i-- > 0;) {
        Drawable& drawable = *awake[i];
        const Mat4& placement = drawable.GetTransform().WorldMatrix();
        float reach = 0;
        Guarded([&] { reach = drawable.Reach(); });
        const float distance = view.DistanceTo(placement[3]) - reach * LargestScale(placement);
        if (distance <= 0) {
            Enter(drawable);
        } else if (distance > SleepingDistance) {
            Remove(drawable);
            drawable.asleepAt = asleep.emplace(travelled + distance, &drawable);
        }
    }
}

void DrawList::Enter(Drawable& drawable) {
    ranks.push_back({drawable.order, DepthOf(drawable), &drawable});
    // They are looked for again only once an object has gained or lost a parent or a component.
    if (const std::uint64_t arrangement = World::Get().Arrangement(); drawable.groupsFoundIn != arrangement) {
        drawable.groups.clear();
        for (Ref<SceneObject> from = drawable.Object(); from;) {
            const Ref<SortingGroup> group = from->GetComponentInParents<SortingGroup>();
            if (!group) break;
            drawable.groups.push_back(group.Get());
            from = group->Object().Parent();
        }
        drawable.groupsFoundIn = arrangement;
    }
    for (const SortingGroup* group : drawable.groups)
        if (group->IsEnabled()) ranks.push_back({group->order, DepthOf(*group), group});
    inView.push_back({&drawable, ranks.size() - 1, drawable.drawnAt});
}

bool DrawList::IsBehind(const Entry& a, const Entry& b) const {
    if (a.drawable == b.drawable) return false;
    // From the outermost group inwards, to where the two part.
    const Rank *x = &ranks[a.outermostRank], *y = &ranks[b.outermostRank];
    while (x->component == y->component) --x, --y;
    if (x->order != y->order) return x->order < y->order;
    if (x->depth != y->depth) return x->depth > y->depth;
    return ComesBefore(*x->component, *y->component);
}

} // namespace Engine

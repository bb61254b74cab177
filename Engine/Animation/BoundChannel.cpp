/*
 * Ties a channel to the object, component or field that it changes in one tree, and then reads and
 * writes it there. The constructor does the lookup once. Later calls go straight to what it found,
 * so Exists has to be asked before each use. Numbers are handled one axis at a time, other values
 * whole.
 */
#include "Engine/Animation/BoundChannel.h"

#include "Engine/Scene/World.h"

#include <fmt/core.h>

namespace Engine {

using Kind = Channel::Kind;

BoundChannel::BoundChannel(const Channel& channel, const SceneObject& root) : channel(&channel) {
    const auto matches = root.FindAll(channel.path);
    if (matches.size() != 1)
        channel.source.Fail(fmt::format("{} has {} object \"{}\"", root.Path(),
                                        matches.empty() ? "no" : "more than one", channel.path));
    object = matches.front();
    if (channel.component.empty()) return;

    component = object->FindComponent(channel.component);
    if (!component) channel.source.Fail(fmt::format("{} has no {}", object->Path(), channel.component));
    // ClipReader has already checked that this type has the field. The address lies inside the
    // component and is good only as long as that is.
    if (channel.kind == Kind::Field)
        field = component->GetType().FindField(channel.field)->locate(component->Address());
}

bool BoundChannel::Exists() const {
    // Each of a clip's channels is asked every frame, and it is found again only once something may have been
    // destroyed.
    const std::uint64_t arrangement = World::Get().Arrangement();
    if (existedIn == arrangement) return true;
    // A channel with a component needs both it and the object. Only success is remembered, so a
    // missing target is looked at again on each call.
    const bool exists = object && (component || channel->component.empty());
    if (exists) existedIn = arrangement;
    return exists;
}

float BoundChannel::Number() const {
    // A field that blends is addressed as a row of floats: for "Image.color.g" the axis is 1, the
    // second float of the colour.
    return field ? static_cast<const float*>(field)[*channel->axis] : Placement()[*channel->axis];
}

void BoundChannel::SetNumber(float number) const {
    if (field) {
        static_cast<float*>(field)[*channel->axis] = number;
        return;
    }
    // The transform takes whole vectors, so the other two axes are read back first. This lets
    // several channels share one property without undoing each other.
    Vec3 value = Placement();
    value[*channel->axis] = number;
    if (channel->kind == Kind::Position) object->transform.SetLocalPosition(value);
    if (channel->kind == Kind::Rotation) object->transform.SetLocalRotation(value);
    if (channel->kind == Kind::Scale) object->transform.SetLocalScale(value);
}

std::shared_ptr<const void> BoundChannel::CopyOfValue() const {
    // A stepping channel without a field is Enabled when it has a component and Active when it has
    // none. SetValue tells them apart in the same way.
    if (!field) return std::make_shared<bool>(component ? component->IsEnabled() : object->IsActiveSelf());
    const auto value = channel->type->make();
    channel->type->copy(value.get(), field, {});
    return value;
}

void BoundChannel::SetValue(const void* value) const {
    if (field)
        channel->type->copy(field, value, {});
    else if (component)
        component->SetEnabled(*static_cast<const bool*>(value));
    else
        object->SetActive(*static_cast<const bool*>(value));
}

Vec3 BoundChannel::Placement() const {
    const Transform& transform = object->transform;
    if (channel->kind == Kind::Position) return transform.LocalPosition();
    return channel->kind == Kind::Rotation ? transform.LocalRotation() : transform.LocalScale();
}

} // namespace Engine

/*
 * Moves the window that a raw image shows of its texture, a little each frame, so the picture
 * appears to slide.
 */
#include "Scripts/Gameplay/ScrollingRawImage.h"

#include "Engine/Core/Time.h"
#include "Engine/UI/RawImage.h"

namespace Borvane {

void ScrollingRawImage::Describe(TypeBuilder<ScrollingRawImage>& type) {
    type.Field("speed", &ScrollingRawImage::speed)
        .Field("root", &ScrollingRawImage::root)
        .Field("type", &ScrollingRawImage::type)
        .Field("moveDirection", &ScrollingRawImage::moveDirection);
}

void ScrollingRawImage::OnUpdate() {
    const float step = speed * Time::Delta(type == DeltaType::deltaTime ? TimeBase::Game : TimeBase::Real);
    const Vec2 corner = root->uvRect.min + moveDirection * step;
    // A repeating picture looks the same at 0 and at 1, so a corner at or below 0 restarts at 1.
    const auto wrapped = [](float coordinate) { return coordinate <= 0 ? 1 : coordinate; };
    root->uvRect = Rect::FromSize({wrapped(corner.x), wrapped(corner.y)}, root->uvRect.Size());
}

} // namespace Borvane

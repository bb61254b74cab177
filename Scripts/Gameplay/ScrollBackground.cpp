/*
 * Starts and stops a background's motion by writing a speed into each of its layers, which then
 * move themselves frame by frame.
 */
#include "Scripts/Gameplay/ScrollBackground.h"

#include "Engine/Scene/SceneObject.h"

#include <algorithm>

namespace Borvane {

void ScrollBackground::Describe(TypeBuilder<ScrollBackground>& type) {
    type.Field("scrollingRawImages", &ScrollBackground::scrollingRawImages)
        .Field("scrollingSpeed", &ScrollBackground::scrollingSpeed);
}

void ScrollBackground::Scroll() {
    // A layer without a speed of its own stays still.
    const std::size_t count = std::min(scrollingRawImages.size(), scrollingSpeed.size());
    // Layers and speeds pair up by index: with three layers and two speeds, the third layer's
    // speed is not written.
    for (std::size_t i = 0; i < count; ++i) scrollingRawImages[i]->speed = scrollingSpeed[i];
}

void ScrollBackground::Stop() {
    for (const Ref<ScrollingRawImage>& image : scrollingRawImages) image->speed = 0;
}

} // namespace Borvane

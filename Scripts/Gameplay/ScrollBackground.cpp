#include "Scripts/Gameplay/ScrollBackground.h"

#include "Engine/Scene/SceneObject.h"

namespace Borvane {

void ScrollBackground::Describe(TypeBuilder<ScrollBackground>& type) {
    type.Field("scrollingRawImages", &ScrollBackground::scrollingRawImages)
        .Field("scrollingSpeed", &ScrollBackground::scrollingSpeed);
}

void ScrollBackground::Scroll() {
    for (std::size_t i = 0; i < scrollingRawImages.size(); ++i) scrollingRawImages[i]->speed = scrollingSpeed.at(i);
}

void ScrollBackground::Stop() {
    for (const Ref<ScrollingRawImage>& image : scrollingRawImages) image->speed = 0;
}

} // namespace Borvane

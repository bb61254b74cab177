#pragma once

#include "Scripts/Gameplay/ScrollingRawImage.h"

#include <vector>

namespace Borvane {

/// The layers of a background, each of which scrolls at its own speed while the tower grows.
class ScrollBackground final : public Component {
public:
    static void Describe(TypeBuilder<ScrollBackground>& type);

    void Scroll();
    void Stop();

private:
    std::vector<Ref<ScrollingRawImage>> scrollingRawImages;
    std::vector<float> scrollingSpeed;
};

} // namespace Borvane

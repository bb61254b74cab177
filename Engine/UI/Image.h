#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

enum class FillFrom { Left, Bottom };

/// Shows a sprite in its rectangle. One that has borders is stretched between them; any other keeps its shape, unless
/// `stretch` is set.
class Image final : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    void Draw(Painter& painter, const Placement& placement) override;

    Asset<Sprite> sprite;
    Color color;
    bool stretch = false;
    float borderScale = 1;
    /// How much of it is shown, from 0 to 1.
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;
};

} // namespace Engine

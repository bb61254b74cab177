#pragma once

#include "Engine/Render/Painter.h"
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

private:
    /// What the image drew last time it was sliced, which it gives the painter again while it is drawn alike.
    struct Painted {
        struct Look {
            /// Held weakly, so that a sprite made where a freed one was is not taken for it.
            std::weak_ptr<Sprite> sprite;
            Rect area;
            Color color;
            float borderScale = 0;
        };

        bool IsOf(const Look& look) const;

        Look look;
        Painter::Recording shapes;
    };

    Painted painted;
};

} // namespace Engine

#pragma once

#include "Engine/Render/TextLayout.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

/// Shows rich text in its rectangle.
class Label final : public Graphic, public TextStyle {
public:
    static void Describe(TypeBuilder<Label>& type);

    /// The size of the text when no line is wrapped.
    Vec2 PreferredSize();

    void Draw(Painter& painter, const Placement& placement) override;

    std::string text;

private:
    TextLayout measured;
    TextLayout drawn;
};

} // namespace Engine

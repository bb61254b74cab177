#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Toggle.h"
#include "Scripts/Namespace.h"

namespace Borvane {

/// The dot of one page. Until its toggle first changes, it looks as its template does.
class PaginationDot final : public Component {
public:
    static void Describe(TypeBuilder<PaginationDot>& type);

    void OnValueChanged(bool isActive);
    void SetToggleGroup(Ref<ToggleGroup> toggleGroup) { _toggle->SetGroup(std::move(toggleGroup)); }

private:
    void OnCreate() override;

    Ref<Image> image;
    Ref<Toggle> _toggle;
    Vec2 _normalSize{0};
    Vec2 _activeSize{0};
    Color _normalColor;
    Color _activeColor;

    Ref<RectTransform> rectTransform;
};

} // namespace Borvane

/*
 * Switches a dot between a normal and an active size and colour whenever its toggle changes.
 */
#include "Scripts/UISystem/Widgets/PaginationDot.h"

namespace Borvane {

void PaginationDot::Describe(TypeBuilder<PaginationDot>& type) {
    type.Field("image", &PaginationDot::image)
        .Field("_toggle", &PaginationDot::_toggle)
        .Field("_normalSize", &PaginationDot::_normalSize)
        .Field("_activeSize", &PaginationDot::_activeSize)
        .Field("_normalColor", &PaginationDot::_normalColor)
        .Field("_activeColor", &PaginationDot::_activeColor);
}

void PaginationDot::OnValueChanged(bool isActive) {
    rectTransform->size = isActive ? _activeSize : _normalSize;
    image->color = isActive ? _activeColor : _normalColor;
}

void PaginationDot::OnCreate() {
    // Found before the handler is connected, because OnValueChanged writes to it. The toggle's
    // present state is not applied here.
    rectTransform = RectTransform::Of(Object());
    _toggle->onValueChanged += {this, &PaginationDot::OnValueChanged};
}

} // namespace Borvane

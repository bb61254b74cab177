/*
 * Ties the names of a text style's settings to its fields for reflection.
 */
#include "Engine/Render/TextStyle.h"

#include "Engine/Core/Reflection.h"

namespace Engine {

// A field that is added to the struct needs an entry here as well, or the type's description does
// not include it.
void TextStyle::Describe(TypeBuilder<TextStyle>& type) {
    type.Field("size", &TextStyle::size)
        .Field("color", &TextStyle::color)
        .Field("align", &TextStyle::align)
        .Field("verticalAlign", &TextStyle::verticalAlign)
        .Field("outline", &TextStyle::outline)
        .Field("outlineColor", &TextStyle::outlineColor)
        .Field("shadow", &TextStyle::shadow)
        .Field("lineSpacing", &TextStyle::lineSpacing)
        .Field("wrap", &TextStyle::wrap)
        .Field("shrinkToFit", &TextStyle::shrinkToFit)
        .Field("richText", &TextStyle::richText);
}

} // namespace Engine

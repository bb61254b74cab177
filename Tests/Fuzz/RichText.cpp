// Rich text, as a label reads and sets it. The first two bytes choose the style's switches and the box; the rest is
// the text. Any text is read and set, in sizes that stay within bounds and at places that are numbers.
#include "Engine/Platform/Font.h"
#include "Engine/Render/Typesetter.h"
#include "Tests/Fuzz/FuzzRuntime.h"

#include <cmath>

using namespace Engine;

namespace {

bool Finite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzz::FuzzRuntime fuzz;
    static Font font("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
    static const std::vector<std::string> sprites{"Icons/Coin", "Icons/Diamond"};
    if (size < 2) return -1;

    const std::uint8_t switches = data[0], box = data[1];
    const TextStyle style{.align = static_cast<Align>(switches % 3),
                          .verticalAlign = static_cast<VerticalAlign>(switches / 3 % 3),
                          .wrap = (switches & 0x10) != 0,
                          .shrinkToFit = (switches & 0x20) != 0,
                          .richText = (switches & 0x40) == 0};
    const Vec2 room{1 + (box & 0x0F) * 64.f, 1 + (box >> 4) * 64.f};
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

    std::vector<Symbol> symbols = ParseRichText(text, style, sprites);
    for (const Symbol& symbol : symbols)
        Fuzz::Expect(symbol.size >= 0 && symbol.size <= 1000, "a symbol's size stays within bounds");
    const Typesetter typesetter(std::move(symbols), style, font);
    Fuzz::Expect(Finite(typesetter.Measure(room.x)), "a text has a size");
    const TextBlock block = typesetter.Set(room);
    for (const TextBlock::Letter& letter : block.letters) Fuzz::Expect(Finite(letter.pen), "a letter has a place");
    Fuzz::Expect(Finite(block.bounds.min) && Finite(block.bounds.max), "a text has bounds");
    return 0;
}

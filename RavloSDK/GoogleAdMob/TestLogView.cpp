#include "RavloSDK/GoogleAdMob/TestLogView.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Placement.h"

#include <algorithm>

namespace Ravlo {

namespace {

/// Half a pixel of rounding, which does not make a row stick out.
constexpr float Slack = 0.5f;

/// The labels below `rows` whose row stands wholly within it; those of the rows that stick out are emptied.
std::vector<Ref<Label>> WholeLabelsBelow(SceneObject& rows) {
    const std::optional<Placement> window = Placement::Of(rows);
    std::vector<Ref<Label>> labels;
    for (const Ref<SceneObject>& row : rows.Children()) {
        const Ref<Label> label = row->GetComponent<Label>();
        if (!label) continue;
        const std::optional<Placement> placement = Placement::Of(*row);
        const bool whole = !window || !placement ||
                           (placement->ScreenRect().min.y >= window->ScreenRect().min.y - Slack &&
                            placement->ScreenRect().max.y <= window->ScreenRect().max.y + Slack);
        if (whole)
            labels.push_back(label);
        else
            label->text.clear();
    }
    return labels;
}

/// Where the character before `end` begins, so that no letter is broken.
std::size_t CharacterStart(std::string_view text, std::size_t end) {
    while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return end;
}

/// One plain line: no colour tags, no line breaks, and no more than so many characters.
std::string Flattened(std::string_view text, int maxCharacters) {
    std::string plain = Log::ForTerminal(text, false);
    std::ranges::replace(plain, '\n', ' ');
    std::ranges::replace(plain, '\t', ' ');
    if (std::ssize(plain) <= maxCharacters) return plain;
    return plain.substr(0, CharacterStart(plain, static_cast<std::size_t>(std::max(maxCharacters, 1)))) + "…";
}

/// As much of the line as the label shows within that width, cut short with an ellipsis if need be.
std::string Fitted(Label& label, const std::string& text, float width) {
    label.text = text;
    if (label.PreferredSize().x <= width) return text;
    // The longest start of the line that fits with the ellipsis after it.
    std::size_t fits = 0, tooLong = text.size();
    while (tooLong - fits > 1) {
        const std::size_t middle = CharacterStart(text, (fits + tooLong) / 2);
        if (middle <= fits) break;
        label.text = text.substr(0, middle) + "…";
        (label.PreferredSize().x <= width ? fits : tooLong) = middle;
    }
    return text.substr(0, fits) + "…";
}

} // namespace

void TestLogView::Describe(TypeBuilder<TestLogView>& type) {
    type.Field("rows", &TestLogView::rows)
        .Field("infoColor", &TestLogView::infoColor)
        .Field("warningColor", &TestLogView::warningColor)
        .Field("errorColor", &TestLogView::errorColor)
        .Field("maxCharacters", &TestLogView::maxCharacters)
        .Method("Clear", &TestLogView::Clear);
}

void TestLogView::OnCreate() {
    Log::Get().onLine += Callback<const LogLine&>(this, &TestLogView::OnLine);
    Show();
}

void TestLogView::OnDestroy() {
    Log::Get().onLine -= Callback<const LogLine&>(this, &TestLogView::OnLine);
}

void TestLogView::OnLateUpdate() {
    // How many rows are whole, and how much of a line each holds, change with the window.
    const std::optional<Placement> placement = rows ? Placement::Of(*rows) : std::nullopt;
    if (placement && placement->rect.Size() != shownSize) Show();
}

void TestLogView::Clear() {
    lines.clear();
    Show();
}

void TestLogView::OnLine(const LogLine& line) {
    const std::size_t capacity = rows ? static_cast<std::size_t>(rows->ChildCount()) : 0;
    lines.push_back({.line = {line.level, Flattened(line.text, maxCharacters)}});
    while (lines.size() > capacity) lines.pop_front();
    Show();
}

void TestLogView::Show() {
    if (!rows) return;
    const std::optional<Placement> window = Placement::Of(*rows);
    shownSize = window ? window->rect.Size() : Vec2(-1);
    const std::vector<Ref<Label>> labels = WholeLabelsBelow(*rows);
    // The newest line stands at the bottom, and the rows above the oldest are empty.
    const std::size_t empty = labels.size() - std::min(labels.size(), lines.size());
    const std::size_t first = lines.size() - std::min(labels.size(), lines.size());
    for (std::size_t index = 0; index < labels.size(); ++index) {
        Label& label = *labels[index];
        label.richText = false;
        if (index < empty) {
            label.text.clear();
            continue;
        }
        Line& line = lines[first + index - empty];
        if (window && line.width != shownSize.x) {
            line.fitted = Fitted(label, line.line.text, shownSize.x);
            line.width = shownSize.x;
        } else if (!window) {
            line.fitted = line.line.text;
        }
        label.text = line.fitted;
        label.color = line.line.level == LogLevel::Error     ? errorColor
                      : line.line.level == LogLevel::Warning ? warningColor
                                                             : infoColor;
    }
}

} // namespace Ravlo

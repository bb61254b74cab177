#include "RavloSDK/GoogleAdMob/TestLogView.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Label.h"

#include <algorithm>

namespace Ravlo {

namespace {

std::vector<Ref<Label>> LabelsBelow(const SceneObject& rows) {
    std::vector<Ref<Label>> labels;
    for (const Ref<SceneObject>& row : rows.Children())
        if (const Ref<Label> label = row->GetComponent<Label>()) labels.push_back(label);
    return labels;
}

/// One plain line: no colour tags, no line breaks, and no more than so many characters.
std::string Flattened(std::string_view text, int maxCharacters) {
    std::string plain = Log::ForTerminal(text, false);
    std::ranges::replace(plain, '\n', ' ');
    std::ranges::replace(plain, '\t', ' ');
    if (std::ssize(plain) <= maxCharacters) return plain;
    // Cut at the start of a character, so that no letter is broken.
    auto end = static_cast<std::size_t>(std::max(maxCharacters, 1));
    while (end > 0 && (static_cast<unsigned char>(plain[end]) & 0xC0) == 0x80) --end;
    return plain.substr(0, end) + "…";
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

void TestLogView::Clear() {
    lines.clear();
    Show();
}

void TestLogView::OnLine(const LogLine& line) {
    const std::size_t capacity = rows ? static_cast<std::size_t>(rows->ChildCount()) : 0;
    lines.push_back({line.level, Flattened(line.text, maxCharacters)});
    while (lines.size() > capacity) lines.pop_front();
    Show();
}

void TestLogView::Show() const {
    if (!rows) return;
    const std::vector<Ref<Label>> labels = LabelsBelow(*rows);
    // The newest line stands at the bottom, and the rows above the oldest are empty.
    const std::size_t empty = labels.size() - std::min(labels.size(), lines.size());
    for (std::size_t index = 0; index < labels.size(); ++index) {
        Label& label = *labels[index];
        label.richText = false;
        if (index < empty) {
            label.text.clear();
            continue;
        }
        const LogLine& line = lines[index - empty];
        label.text = line.text;
        label.color = line.level == LogLevel::Error     ? errorColor
                      : line.level == LogLevel::Warning ? warningColor
                                                        : infoColor;
    }
}

} // namespace Ravlo

/*
 * Mirrors log lines into a label, keeping a bounded queue. Lines are collected while the panel is
 * closed too, but the text is rebuilt only when the panel is open or being toggled.
 */
#include "Scripts/UISystem/Widgets/DebugConsole.h"

#include <fmt/format.h>

namespace Borvane {

void DebugConsole::Describe(TypeBuilder<DebugConsole>& type) {
    type.Field("toggleButton", &DebugConsole::toggleButton)
        .Field("panel", &DebugConsole::panel)
        .Field("text", &DebugConsole::text)
        .Field("maxLines", &DebugConsole::maxLines);
}

void DebugConsole::Toggle() {
    panel->SetActive(!panel->IsActive());
    // Redraws after the flip, so an opened panel includes the lines that arrived while it was
    // closed.
    Show();
}

bool DebugConsole::IsOpen() const {
    return panel->IsActive();
}

void DebugConsole::OnCreate() {
    text->richText = false;
    panel->SetActive(false);
    toggleButton->onClick += {this, &DebugConsole::Toggle};
    Log::Get().onLine += {this, &DebugConsole::OnLine};
}

void DebugConsole::OnLine(const LogLine& line) {
    // Even with maxLines at 0 or below, the newest line is kept.
    lines.push_back(Log::ForTerminal(line.text, false));
    while (std::ssize(lines) > std::max(maxLines, 1)) lines.pop_front();
    if (IsOpen()) Show();
}

void DebugConsole::Show() {
    text->text = fmt::format("{}", fmt::join(lines, "\n"));
}

} // namespace Borvane

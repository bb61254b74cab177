#pragma once

#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Scripts/Namespace.h"

#include <deque>

namespace Borvane {

/// The recent lines of the log, in a panel that its button opens and closes. Their colour tags are stripped, and
/// nothing in them is read as markup.
class DebugConsole final : public Component {
public:
    static void Describe(TypeBuilder<DebugConsole>& type);

    void Toggle();
    bool IsOpen() const;
    const std::deque<std::string>& Lines() const { return lines; }

private:
    void OnCreate() override;
    void OnLine(const LogLine& line);
    void Show();

    Ref<Button> toggleButton;
    Ref<SceneObject> panel;
    Ref<Label> text;
    /// How many lines are kept; older ones drop out.
    int maxLines = 30;

    std::deque<std::string> lines;
};

} // namespace Borvane

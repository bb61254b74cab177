#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Scene/Component.h"
#include "RavloSDK/Namespace.h"

#include <deque>

namespace Ravlo {

/// Shows the latest lines of the log in a test scene, where the self-test and the panels report: one line to each
/// label below `rows`, newest at the bottom, coloured by level.
class TestLogView final : public Component {
public:
    static void Describe(TypeBuilder<TestLogView>& type);

    void Clear();

    Ref<SceneObject> rows;
    Color infoColor;
    Color warningColor;
    Color errorColor;
    /// A longer line is cut short, so that each stays legible.
    int maxCharacters = 200;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLine(const LogLine& line);
    void Show() const;

    std::deque<LogLine> lines;
};

} // namespace Ravlo

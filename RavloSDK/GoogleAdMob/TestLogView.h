#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Scene/Component.h"
#include "RavloSDK/Namespace.h"

#include <deque>
#include <string>

namespace Ravlo {

/// Shows the latest lines of the log in a test scene, where the self-test and the panels report: one line to each
/// label below `rows` that stands wholly within it, newest at the bottom, coloured by level. A line too wide for `rows`
/// is cut short.
class TestLogView final : public Component {
public:
    static void Describe(TypeBuilder<TestLogView>& type);

    void Clear();

    Ref<SceneObject> rows;
    Color infoColor;
    Color warningColor;
    Color errorColor;
    /// A longer line is cut short before it is measured.
    int maxCharacters = 200;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateUpdate() override;
    void OnLine(const LogLine& line);
    void Show();

    /// A line, and the part of it that fits the width that it was last fitted to.
    struct Line {
        LogLine line;
        float width = -1;
        std::string fitted;
    };
    std::deque<Line> lines;
    /// The size of `rows` when the lines were last shown.
    Vec2 shownSize{-1};
};

} // namespace Ravlo

#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/CompletionSource.h"

#include <string>

namespace Engine {
class Label;
}

namespace Services {

/// A card that a local service shows over the game, and that takes all input, until the player taps one of its
/// buttons. Each button chooses by its name: `{"call": "LocalSheet.Choose", "with": "Confirm"}`.
class LocalSheet final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LocalSheet>& type);

    /// Shows the template over everything, and then gives the sheet, which is destroyed once it has been answered.
    static Engine::Ref<LocalSheet> Open(std::string_view key);

    /// Sets the label of that path below the sheet, letter for letter.
    void SetText(std::string_view path, std::string text);
    /// The name of the button tapped; "Gone" if the sheet went without one.
    Engine::Task<std::string> Choice() const { return choice.GetTask(); }
    /// A button's tap: it closes the sheet with that answer, unless onButton is set.
    void Choose(std::string name);
    /// Answers, and closes.
    void Close(std::string name);

    /// When set, it takes every tap in place of Choose, and the sheet stays until Close.
    Engine::Callback<std::string> onButton;

private:
    void OnDestroy() override;

    Engine::CompletionSource<std::string> choice;
};

} // namespace Services

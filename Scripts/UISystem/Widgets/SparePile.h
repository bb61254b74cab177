#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Namespace.h"

#include <stack>

namespace Borvane {

/// Widgets that are out of use, kept so that they need not be made again.
template <class T>
class SparePile {
public:
    /// The latest spare, or else a clone of the template, as the parent's last child and active.
    Ref<T> Take(const Ref<T>& widgetTemplate, SceneObject& parent) {
        if (spares.empty()) spares.push(Instantiate(widgetTemplate, parent));
        const Ref<T> widget = spares.top();
        spares.pop();

        SceneObject& object = widget->Object();
        object.SetParent(parent);
        object.SetAsLastSibling();
        object.SetActive(true);
        return widget;
    }

    /// Deactivates the widget, and keeps it.
    void Put(const Ref<T>& widget) {
        widget->Object().SetActive(false);
        spares.push(widget);
    }

private:
    std::stack<Ref<T>> spares;
};

} // namespace Borvane

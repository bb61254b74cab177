#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Namespace.h"

namespace Borvane::TransformExtension {

inline void DeleteAllChild(SceneObject& parent) {
    const auto children = parent.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (*child) (*child)->Destroy();
}

/// The T of each object below this one, parents first.
template <class T>
std::vector<Ref<T>> GetAllChildsRecursively(const SceneObject& parent) {
    std::vector<Ref<T>> found;
    for (const Ref<SceneObject>& child : parent.Children()) {
        if (const Ref<T> own = child->GetComponent<T>()) found.push_back(own);
        std::ranges::copy(GetAllChildsRecursively<T>(*child), std::back_inserter(found));
    }
    return found;
}

/// Likewise, by the path from this object to the T's parent. Of several under one path, the last is kept.
template <class T>
std::map<std::string, Ref<T>> GetAllChildsAndPathRecursively(const SceneObject& parent) {
    std::map<std::string, Ref<T>> found;
    for (const Ref<SceneObject>& child : parent.Children()) {
        if (const Ref<T> own = child->GetComponent<T>()) found[parent.name] = own;
        for (const auto& [path, below] : GetAllChildsAndPathRecursively<T>(*child))
            found[parent.name + "/" + path] = below;
    }
    return found;
}

} // namespace Borvane::TransformExtension

#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// Builds objects from JSON, in the form that Assets/README.md describes.
class ObjectLoader {
public:
    /// Gives a scene that is not active yet. Objects at its top that have no name take `objectName`, or else their
    /// template's key. After an error nothing is left of it.
    static Scene& Load(const std::string& name, const std::vector<JsonNode>& objects,
                       const std::string& objectName = {});

private:
    struct Settings {
        Ref<Component> component;
        JsonNode fields;
    };

    void Apply(SceneObject& object, const JsonNode& node);
    void ApplyTemplate(SceneObject& object, const JsonNode& key);
    void ApplyMember(SceneObject& object, const JsonNode& member);
    void ApplyComponent(SceneObject& object, const JsonNode& member);
    void ReadFields() const;

    /// Fields are read last, once every object that they may refer to exists.
    std::vector<Settings> settings;
    std::vector<std::string> openTemplates;
};

} // namespace Engine

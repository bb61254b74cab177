/*
 * Objects are built in two passes that share the list of settings. First Apply walks the JSON and
 * at once makes objects, placements and components, while the components' fields are merely
 * queued. Then ReadFields goes through the queue, and the references among those fields are looked
 * up by ResolveReference. A template is applied to the same object before the object's own
 * members, so whatever comes later in either pass wins.
 */
#include "Engine/Scene/ObjectLoader.h"

#include "Engine/Scene/Template.h"
#include "Engine/Scene/World.h"

#include <fmt/core.h>

#include <cctype>

namespace Engine {
namespace {

// Reads onto the current value, so whatever ReadValue leaves untouched stays as it was.
Vec3 ReadOver(Vec3 value, const JsonNode& node) {
    ReadValue(value, node);
    return value;
}

// Relies on Fail not returning, since front() needs a match. Two equally near matches are an
// error, not a choice.
SceneObject& TheOnly(const std::vector<Ref<SceneObject>>& matches, std::string_view path, const JsonNode& where) {
    if (matches.empty()) where.Fail(fmt::format("there is no object \"{}\"", path));
    if (matches.size() > 1)
        where.Fail(fmt::format("\"{}\" could be {} or {}", path, matches[0]->Path(), matches[1]->Path()));
    return *matches.front();
}

// A path without '@' is tried below the component's own object, then below each ancestor. The
// first scope with a match decides, even if it has several matches, which then fail as ambiguous.
SceneObject& ResolveObject(const JsonNode& node, const ReadContext& context) {
    const std::string& path = node.String();
    if (path.starts_with('@')) return *LoadFor(node, [&] { return Assets::Load<Template>(path.substr(1)); })->root;

    const auto* owner = dynamic_cast<const Component*>(context.owner);
    if (!owner) node.Fail("only a template can be named here, as \"@Key\"");
    // Parent() is empty at the top of a scene, so the search below the scene's own object has to
    // follow the loop.
    for (Ref<SceneObject> scope = owner->Object(); scope; scope = scope->Parent())
        if (const auto matches = scope->FindAll(path); !matches.empty()) return TheOnly(matches, path, node);
    return TheOnly(owner->Object().GetScene()->Object().FindAll(path), path, node);
}

} // namespace

// `pick` turns the object found into what the reference holds: the object itself or one of its
// components. A null in JSON gives an empty reference, but a missing component is an error.
Tracked* Detail::ResolveReference(const JsonNode& node, const ReadContext& context, std::string_view typeName,
                                  Tracked* (*pick)(SceneObject&)) {
    if (node.IsNull()) return nullptr;
    SceneObject& object = ResolveObject(node, context);
    if (Tracked* picked = pick(object)) return picked;
    node.Fail(fmt::format("{} has no {}", object.Path(), typeName));
}

Scene& ObjectLoader::Load(const std::string& name, const std::vector<JsonNode>& objects,
                          const std::string& objectName) {
    Scene& scene = World::Get().AddScene(name);
    try {
        // One loader serves the whole list, so a field in the first object can refer to the last
        // one.
        ObjectLoader loader;
        for (const JsonNode& node : objects) loader.Apply(SceneObject::Create(objectName, scene.Object()), node);
        loader.ReadFields();
    } catch (...) {
        // The scene already stands in the world when reading fails, so it is taken out before the
        // error goes on.
        scene.Object().Destroy();
        throw;
    }
    return scene;
}

// The template comes first wherever its key stands in the JSON, so that the object's own members
// override it.
void ObjectLoader::Apply(SceneObject& object, const JsonNode& node) {
    if (const auto key = node.Find("template")) ApplyTemplate(object, *key);
    for (const JsonNode& member : node.Members()) ApplyMember(object, member);
}

void ObjectLoader::ApplyTemplate(SceneObject& object, const JsonNode& key) {
    // The list holds the templates being applied right now. A within B within A fails here instead
    // of recurring endlessly, while using A twice side by side is fine, as its key is removed in
    // between.
    if (std::ranges::count(openTemplates, key.String()) > 0) key.Fail("a template cannot contain itself");
    const JsonNode nested = LoadFor(key, [&] { return Assets::Entry(AssetKind::Template, key.String()).ReadJson(); });

    // With nested templates the outermost key is set first and stays, unless a "name" member
    // replaces it.
    if (object.name.empty()) object.name = key.String();
    openTemplates.push_back(key.String());
    Apply(object, nested);
    openTemplates.pop_back();
}

void ObjectLoader::ApplyMember(SceneObject& object, const JsonNode& member) {
    const std::string& key = member.Key();
    Transform& transform = object.transform;

    // The cast is needed because isupper is undefined for negative char values.
    if (std::isupper(static_cast<unsigned char>(key[0]))) {
        ApplyComponent(object, member);
    } else if (key == "name") {
        object.name = member.String();
    } else if (key == "layer") {
        object.layer = member.String();
    } else if (key == "active") {
        object.SetActive(member.Bool());
    } else if (key == "index") {
        // Counts among the siblings made so far; those created later are appended behind them.
        object.SetSiblingIndex(ReadAs<int>(member));
    } else if (key == "position") {
        transform.SetLocalPosition(ReadOver(transform.LocalPosition(), member));
    } else if (key == "rotation") {
        // A single number turns about z and sets x and y to 0: 90 becomes (0, 0, 90).
        transform.SetLocalRotation(member.IsNumber() ? Vec3(0, 0, ReadAs<float>(member)) : ReadAs<Vec3>(member));
    } else if (key == "scale") {
        transform.SetLocalScale(ReadOver(transform.LocalScale(), member));
    } else if (key == "children") {
        for (const JsonNode& child : member.Elements()) Apply(SceneObject::Create("", object), child);
    } else if (key == "overrides") {
        // Paths are looked up right away, so they reach objects from the template and from members
        // applied before this one.
        for (const JsonNode& change : member.Members())
            Apply(TheOnly(object.FindAll(change.Key()), change.Key(), change), change);
    } else if (key != "template") {
        member.Fail("an object has no such property");
    }
}

// A component that is already here, perhaps from the template, gets further settings instead of a
// twin. The lookup accepts base names too, so a key can reach a derived component.
void ObjectLoader::ApplyComponent(SceneObject& object, const JsonNode& member) {
    const ComponentType* type = World::Get().FindComponentType(member.Key());
    if (!type) member.Fail("there is no such component");

    Ref<Component> component = object.FindComponent(member.Key());
    if (member.IsNull()) {
        if (!component) member.Fail("there is no such component here to remove");
        return component->Destroy();
    }
    if (!component) component = object.AddComponent(*type);
    settings.push_back({component, member});
}

void ObjectLoader::ReadFields() const {
    for (const auto& [component, fields] : settings) {
        // A later null may have removed the component after its settings were queued.
        if (!component) continue;
        for (const JsonNode& field : fields.Members()) {
            if (field.Key() == "enabled")
                component->SetEnabled(field.Bool());
            else
                component->GetType().ReadField(component->Address(), field, {.owner = component.Get()});
        }
    }
}

} // namespace Engine

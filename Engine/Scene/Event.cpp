/*
 * Reads a method call from JSON and later carries it out. Read finds the component and the method
 * and checks the argument while the node can still report errors, so that Call only has to choose
 * between the fixed argument and the offered one. Cloned points a copy at the target's clone.
 */
#include "Engine/Scene/Event.h"

#include <fmt/core.h>

namespace Engine {
namespace {

Value ReadArgument(const JsonNode& node, const Type& parameter) {
    // A type is recognised by the address of its description, not by its name.
    if (&parameter == &TypeOf<bool>()) return node.Bool();
    if (&parameter == &TypeOf<std::string>()) return node.String();
    if (&parameter == &TypeOf<float>() || &parameter == &TypeOf<double>()) return node.Number();
    if (parameter.kind != Type::Kind::Enum) return node.Integer(INT32_MIN, INT32_MAX);

    const auto named = std::ranges::find(parameter.enumerators, node.String(), &Enumerator::name);
    if (named == parameter.enumerators.end()) node.Fail(fmt::format("this is no {}", parameter.name));
    return std::int64_t{named->value};
}

} // namespace

Binding Binding::Read(const JsonNode& node, const ReadContext& context, const Type* offered) {
    const auto optional = [&](std::string_view member) { return node.IsString() ? std::nullopt : node.Find(member); };
    const JsonNode call = node.IsString() ? node : node["call"];
    // The first dot divides the text, so "Door.Open" asks for the method Open of a component Door.
    const auto dot = call.String().find('.');
    if (dot == std::string::npos) call.Fail("expected \"Component.Method\"");
    const std::string typeName = call.String().substr(0, dot), methodName = call.String().substr(dot + 1);

    Ref<SceneObject> object;
    if (const auto on = optional("on"))
        ReadValue(object, *on, context);
    else if (const auto* owner = dynamic_cast<const Component*>(context.owner))
        object = owner->Object();

    Binding binding;
    // The search climbs from the object through its parents and stops at the first that has the
    // component.
    for (; object && !binding.target; object = object->Parent()) binding.target = object->FindComponent(typeName);
    if (!binding.target) call.Fail(fmt::format("there is no {} on this object or above it", typeName));

    binding.method = binding.target->GetType().FindMethod(methodName);
    if (!binding.method) call.Fail(fmt::format("{} has no method {}", typeName, methodName));

    const Type* parameter = binding.method->parameter;
    if (const auto with = optional("with")) {
        if (!parameter) with->Fail("the method takes no argument");
        binding.fixedArgument = ReadArgument(*with, *parameter);
    } else if (parameter && parameter != offered) {
        // With a null offered type, a method that has a parameter needs a fixed argument.
        call.Fail(fmt::format("the method needs an argument of type {}", parameter->name));
    }
    return binding;
}

Binding Binding::Cloned(const CloneMap& clones) const {
    Binding clone = *this;
    CopyValue(clone.target, target, clones);
    return clone;
}

void Binding::Call(const Value& offered) const {
    const bool isFixed = !std::holds_alternative<std::monostate>(fixedArgument);
    // A target that is gone makes the call do nothing.
    if (target) method->call(target->Address(), isFixed ? fixedArgument : offered);
}

} // namespace Engine

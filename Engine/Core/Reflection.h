#pragma once

#include "Engine/Core/Codec.h"

// A class declares once what content may set and call; loading, cloning, saving and bindings all work from that:
//
//     void NotifyDialog::Describe(TypeBuilder<NotifyDialog>& type) {
//         type.Extends<BaseUIComp>()
//             .Field("notifyText", &NotifyDialog::notifyText)
//             .Method("OnClickButtonClose", &NotifyDialog::OnClickButtonClose);
//     }
namespace Engine {

template <class T>
class TypeBuilder;

template <class T>
const Type& TypeOf();

template <class T>
concept Described = requires(TypeBuilder<T>& type) { T::Describe(type); };

template <class T>
Value ToValue(const T& value) {
    if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>)
        return value;
    else if constexpr (std::integral<T> || std::is_enum_v<T>)
        return static_cast<std::int64_t>(value);
    else if constexpr (std::floating_point<T>)
        return static_cast<double>(value);
    else
        return {};
}

/// Throws when the value is of another kind than T.
template <class T>
T FromValue(const Value& value) {
    if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>)
        return std::get<T>(value);
    else if constexpr (std::floating_point<T>)
        return static_cast<T>(std::get<double>(value));
    else
        return static_cast<T>(std::get<std::int64_t>(value));
}

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(Type& type) : type(type) {}

    /// Takes over the fields and methods of a base class. It comes first.
    template <class Base>
    TypeBuilder& Extends() {
        type.base = &TypeOf<Base>();
        for (const Engine::Field& field : type.base->fields)
            type.fields.push_back(
                {field.name, field.type, [&field](void* object) { return field.locate(As<Base>(object)); }});
        for (const Engine::Method& method : type.base->methods)
            type.methods.push_back({method.name, method.parameter, [&method](void* object, const Value& argument) {
                                        return method.call(As<Base>(object), argument);
                                    }});
        return *this;
    }

    template <class Member, class Owner>
    TypeBuilder& Field(std::string_view name, Member Owner::* member) {
        type.fields.push_back(
            {name, &TypeOf<Member>, [member](void* object) -> void* { return &(As<T>(object)->*member); }});
        return *this;
    }

    /// A method without parameters. A task that it returns is left to run.
    template <std::invocable<T&> Pointer>
    TypeBuilder& Method(std::string_view name, Pointer method) {
        type.methods.push_back({name, nullptr, [method](void* object, const Value&) { return Call(method, object); }});
        return *this;
    }

    /// A method with one parameter of a simple type.
    template <class Result, class Owner, class Parameter>
    TypeBuilder& Method(std::string_view name, Result (Owner::*method)(Parameter)) {
        using Argument = std::remove_cvref_t<Parameter>;
        type.methods.push_back({name, &TypeOf<Argument>(), [method](void* object, const Value& argument) {
                                    return Call(method, object, FromValue<Argument>(argument));
                                }});
        return *this;
    }

private:
    template <class Base>
    static Base* As(void* object) {
        return static_cast<T*>(object);
    }

    template <class Pointer, class... Args>
    static Value Call(Pointer method, void* object, Args... args) {
        if constexpr (std::is_void_v<std::invoke_result_t<Pointer, T&, Args...>>) {
            std::invoke(method, *As<T>(object), std::move(args)...);
            return {};
        } else {
            return ToValue(std::invoke(method, *As<T>(object), std::move(args)...));
        }
    }

    Type& type;
};

/// A described class is a JSON object of its fields. Those that the object does not name keep their values.
template <Described T>
struct Codec<T> {
    static void Read(T& record, const JsonNode& node, const ReadContext& context) {
        for (const JsonNode& member : node.Members()) TypeOf<T>().ReadField(&record, member, context);
    }
    static void Write(const T& record, JsonWriter& writer) {
        writer.BeginObject();
        for (const Field& field : TypeOf<T>().fields) {
            writer.Key(field.name);
            field.type().write(field.In(&record), writer);
        }
        writer.EndObject();
    }
    static void Copy(T& to, const T& from, const CloneMap& clones) {
        for (const Field& field : TypeOf<T>().fields) field.type().copy(field.locate(&to), field.In(&from), clones);
    }
};

template <class T>
const Type& TypeOf() {
    static_assert(
        Described<T> || !requires { &T::Describe; },
        "This class needs a Describe of its own, which calls Extends for its base");

    static const Type type = [] {
        Type made{.name = TypeName<T>()};
        made.toValue = [](const void* object) { return ToValue(*static_cast<const T*>(object)); };
        if constexpr (requires { &Codec<T>::Read; }) {
            if constexpr (std::semiregular<T>)
                made.make = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
            made.read = [](void* object, const JsonNode& node, const ReadContext& context) {
                ReadValue(*static_cast<T*>(object), node, context);
            };
            made.write = [](const void* object, JsonWriter& writer) {
                WriteValue(*static_cast<const T*>(object), writer);
            };
            made.copy = [](void* to, const void* from, const CloneMap& clones) {
                CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), clones);
            };
        }
        if constexpr (std::is_enum_v<T>) {
            made.kind = Type::Kind::Enum;
            made.enumerators = Enumerators<T>();
        } else if constexpr (Described<T> || !std::is_trivially_copyable_v<T>) {
            made.kind = Type::Kind::Class;
        }
        if constexpr (Described<T>) {
            TypeBuilder<T> builder(made);
            T::Describe(builder);
        }
        return made;
    }();
    return type;
}

/// The record's fields in their declared order, without spaces.
template <class T>
std::string ToJson(const T& record) {
    JsonWriter writer;
    WriteValue(record, writer);
    return writer.Text();
}

/// Reads a stored record. Missing members keep their defaults and unknown ones are passed over; anything else that is
/// wrong throws a ContentError.
template <class T>
T FromJson(std::string_view text) {
    return ReadAs<T>(JsonNode::Parse(text, std::string(TypeName<T>())), {.strict = false});
}

} // namespace Engine

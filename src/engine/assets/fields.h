#pragma once

#include <bit>
#include <type_traits>

#include "engine/assets/codec.h"
#include "engine/assets/type_info.h"

namespace engine {

/// Handed to a class's `static void Describe(Fields<T>&)`, which lists what assets and records may say about it:
///
///     fields.Base<Pickup>().Add("speed", &Coin::speed).Method("Collect", &Coin::Collect);
///
/// A class without a `Describe` of its own has its base's. Only described fields are copied with a template.
template <class T>
class Fields {
public:
    explicit Fields(TypeInfo& type) : _type(type) {}

    /// Takes over the fields, methods and execution order of a base class.
    template <class B>
    Fields& Base() {
        _type.base = &TypeOf<B>();
        _type.toBase = [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); };
        _type.order = _type.base->order;
        return *this;
    }

    /// `V` is any type with a `Codec`.
    template <class V, class Holder>
    Fields& Add(const char* name, V Holder::* member) {
        _type.fields.push_back({name, &OPS_OF<V>, std::bit_cast<std::ptrdiff_t>(member), &Locate<V, Holder>});
        return *this;
    }

    /// Lets clicks and clip events call a method.
    template <class Holder>
    Fields& Method(const char* name, void (Holder::*method)()) {
        _type.methods.push_back({name, [](const Data&) {},
                                 [method](Referable& target, const Data&) { (static_cast<T&>(target).*method)(); }});
        return *this;
    }
    template <class Holder, class Argument>
    Fields& Method(const char* name, void (Holder::*method)(Argument)) {
        using Value = std::remove_cvref_t<Argument>;
        _type.methods.push_back({name, [](const Data& argument) { Decode<Value>(argument); },
                                 [method](Referable& target, const Data& argument) {
                                     (static_cast<T&>(target).*method)(Decode<Value>(argument));
                                 }});
        return *this;
    }

    /// Components with a lower order get each callback first; the default is 0.
    Fields& Order(int order) {
        _type.order = order;
        return *this;
    }

private:
    template <class V, class Holder>
    static void* Locate(void* instance, std::ptrdiff_t member) {
        Holder* holder = static_cast<T*>(instance);
        return &(holder->*std::bit_cast<V Holder::*>(member));
    }

    TypeInfo& _type;
};

namespace detail {

template <class T, class Describer>
void RunDescribe(TypeInfo& type, void (*describe)(Fields<Describer>&)) {
    Fields<T> fields(type);
    if constexpr (std::is_same_v<T, Describer>) {
        describe(fields);
    } else {
        fields.template Base<Describer>();
    }
}

template <class T>
TypeInfo BuildTypeInfo() {
    TypeInfo type{.name = TypeName(typeid(T)), .id = &typeid(T)};
    if constexpr (std::is_base_of_v<Referable, T> && std::is_default_constructible_v<T>) {
        type.create = []() -> Referable* { return new T(); };
    }
    if constexpr (Described<T>) RunDescribe<T>(type, &T::Describe);
    return type;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo type = detail::BuildTypeInfo<T>();
    return type;
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/type_info.h"
#include "engine/core/clock.h"
#include "engine/core/curve.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/scene/layers.h"

namespace engine {

/// How a type is written in assets and records. To add one, specialise this with
///
///     static void Read(V& value, const Data& data, const ReadContext& context);
///     static Data Write(const V& value);                             // Only if records hold it.
///     static void Copy(V& to, const V& from, const Cloner& cloner);  // Only if assignment won't do.
template <class V>
struct Codec;

template <class T>
concept Described = requires { &T::Describe; };

template <class V>
V Decode(const Data& data, const ReadContext& context = {}) {
    V value{};
    Codec<V>::Read(value, data, context);
    return value;
}

template <class V>
Data Encode(const V& value) {
    if constexpr (requires { Codec<V>::Write(value); }) {
        return Codec<V>::Write(value);
    } else {
        throw std::logic_error(TypeName(typeid(V)) + " can't be saved");
    }
}

/// Copies a value into a clone, pointing references into the cloned tree at their copies.
template <class V>
void CopyValue(V& to, const V& from, const Cloner& cloner) {
    if constexpr (requires { Codec<V>::Copy(to, from, cloner); }) {
        Codec<V>::Copy(to, from, cloner);
    } else {
        to = from;
    }
}

namespace detail {

template <class V>
constexpr auto DescriptionOf() -> const TypeInfo& (*)() {
    if constexpr (Described<V>) return &TypeOf<V>;
    return nullptr;
}

/// Defined in codec.cpp for the types below.
template <class V>
struct BuiltInCodec {
    static void Read(V& value, const Data& data, const ReadContext& context);
    static Data Write(const V& value);
};

template <class V, class... Candidates>
concept OneOf = (std::is_same_v<V, Candidates> || ...);

int ReadEnum(const EnumTable& table, const Data& data);
/// Splits `Name` or `{Name: {fields}}` into a node that names the type and the map of its fields.
std::pair<Data, const Data*> SplitTyped(const Data& data);

}  // namespace detail

template <class V>
inline constexpr ValueOps OPS_OF{
    [](void* value, const Data& data, const ReadContext& at) { Codec<V>::Read(*static_cast<V*>(value), data, at); },
    [](const void* value) { return Encode(*static_cast<const V*>(value)); },
    [](void* to, const void* from, const Cloner& cloner) {
        CopyValue(*static_cast<V*>(to), *static_cast<const V*>(from), cloner);
    },
    typeid(V), detail::DescriptionOf<V>()};

/// docs/architecture.md shows how each of these is written.
template <detail::OneOf<bool, int, std::int64_t, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color, Curve,
                        Layer, LayerMask, WallTime, Data>
              V>
struct Codec<V> : detail::BuiltInCodec<V> {};

template <NamedEnum E>
struct Codec<E> {
    static void Read(E& value, const Data& data, const ReadContext&) {
        value = static_cast<E>(detail::ReadEnum(EnumTable::Of<E>(), data));
    }
    static Data Write(E value) { return Data(EnumName(value)); }
};

/// A map of fields. Those that it leaves out keep their values.
template <Described V>
struct Codec<V> {
    static void Read(V& value, const Data& data, const ReadContext& context) {
        TypeOf<V>().Read(&value, data, context);
    }
    static Data Write(const V& value) { return TypeOf<V>().Write(&value); }
    static void Copy(V& to, const V& from, const Cloner& cloner) { TypeOf<V>().Copy(&to, &from, cloner); }
};

template <class V>
struct Codec<std::optional<V>> {
    static void Read(std::optional<V>& value, const Data& data, const ReadContext& context) {
        value.reset();
        if (!data.IsEmpty()) value = Decode<V>(data, context);
    }
    static Data Write(const std::optional<V>& value) { return value ? Encode(*value) : Data(); }
    static void Copy(std::optional<V>& to, const std::optional<V>& from, const Cloner& cloner) {
        to.reset();
        if (from) CopyValue(to.emplace(V{}), *from, cloner);
    }
};

namespace detail {

/// Reads and writes any container of values as a list.
template <class Container>
struct ListCodec {
    static void Read(Container& values, const Data& data, const ReadContext& context) {
        values.clear();
        for (const Data& item : data.Items()) {
            values.insert(values.end(), Decode<typename Container::value_type>(item, context));
        }
    }
    static Data Write(const Container& values) {
        Data list(Data::Kind::List);
        for (const auto& value : values) list.Append(Encode<typename Container::value_type>(value));
        return list;
    }
};

}  // namespace detail

template <class V>
struct Codec<std::vector<V>> : detail::ListCodec<std::vector<V>> {
    static void Copy(std::vector<V>& to, const std::vector<V>& from, const Cloner& cloner) {
        if constexpr (std::is_arithmetic_v<V>) {
            to = from;
        } else {
            to.clear();
            to.resize(from.size());
            for (std::size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], cloner);
        }
    }
};

template <class V>
struct Codec<std::set<V>> : detail::ListCodec<std::set<V>> {};

/// Keys are texts, numbers or named enums.
template <class K, class V, class Less>
struct Codec<std::map<K, V, Less>> {
    using Map = std::map<K, V, Less>;

    static void Read(Map& values, const Data& data, const ReadContext& context) {
        values.clear();
        for (const Data& member : data.Members()) {
            Codec<V>::Read(values[Decode<K>(member.WithText(member.Key()))], member, context);
        }
    }
    static Data Write(const Map& values) {
        Data map(Data::Kind::Map);
        for (const auto& [key, value] : values) map.Append(Encode(key).Text(), Encode(value));
        return map;
    }
    static void Copy(Map& to, const Map& from, const Cloner& cloner) {
        to.clear();
        for (const auto& [key, value] : from) CopyValue(to[key], value, cloner);
    }
};

/// A polymorphic value, written like a component: `{Subclass: {fields}}`. The subclasses are registered `Referable`s.
template <class Base>
struct Codec<std::unique_ptr<Base>> {
    static void Read(std::unique_ptr<Base>& value, const Data& data, const ReadContext& context) {
        value.reset();
        if (data.IsEmpty()) return;
        const auto [name, fields] = detail::SplitTyped(data);
        const TypeInfo& type = TypeRegistry::Named(name);
        value = data.Blame([&] { return type.Create<Base>(); });
        type.Read(dynamic_cast<void*>(value.get()), *fields, context);
    }
    static void Copy(std::unique_ptr<Base>& to, const std::unique_ptr<Base>& from, const Cloner& cloner) {
        to.reset();
        if (!from) return;
        const TypeInfo& type = TypeRegistry::Of(dynamic_cast<const Referable&>(*from));
        to = type.Create<Base>();
        type.Copy(dynamic_cast<void*>(to.get()), dynamic_cast<const void*>(from.get()), cloner);
    }
};

}  // namespace engine

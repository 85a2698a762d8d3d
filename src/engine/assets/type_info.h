#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/format.h"
#include "engine/core/ref.h"

namespace engine {

class Cloner;
class Object;
struct TypeInfo;
template <class T>
class Fields;

/// Where the references in a field are looked up from. Empty outside scenes and templates.
struct ReadContext {
    Object* self = nullptr;  ///< Where "./" starts.
    Object* root = nullptr;  ///< Where "/" starts.
};

/// What can be done with a value of one type without knowing the type. Made from its `Codec`.
struct ValueOps {
    void (*read)(void* value, const Data& data, const ReadContext& context);
    Data (*write)(const void* value);
    void (*copy)(void* to, const void* from, const Cloner& cloner);
    const std::type_info& id;
    /// Set for a value that has described fields of its own.
    const TypeInfo& (*described)();
};

/// One field of one instance.
struct FieldAccess {
    void* value = nullptr;
    const ValueOps* ops = nullptr;

    explicit operator bool() const { return value != nullptr; }
    /// The field, if it is exactly a `V`.
    template <class V>
    V* As() const {
        return ops && ops->id == typeid(V) ? static_cast<V*>(value) : nullptr;
    }
};

struct FieldInfo {
    const char* name;
    const ValueOps* ops;
    std::ptrdiff_t member;  ///< The bits of a pointer to member, which `locate` knows the type of.
    void* (*locate)(void* instance, std::ptrdiff_t member);
};

/// A method that assets can call by name, with at most one argument.
struct MethodInfo {
    const char* name;
    /// Throws unless the argument suits the method. One that takes none ignores it.
    void (*check)(const Data& argument);
    std::function<void(Referable& target, const Data& argument)> call;
};

/// The one description of a class that serves loading, cloning, animated fields and record files.
/// An `instance` is the address of a whole object of exactly this type.
struct TypeInfo {
    std::string name;
    const std::type_info* id = nullptr;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* instance) = nullptr;
    Referable* (*create)() = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    /// Components with a lower order get each callback first.
    int order = 0;

    /// Throws a `ContentError` when this type can't be made or is no `T`.
    template <class T>
    std::unique_ptr<T> Create() const {
        std::unique_ptr<Referable> made(create ? create() : nullptr);
        if (!dynamic_cast<T*>(made.get())) throw ContentError(name + " can't be made as a " + TypeName(typeid(T)));
        return std::unique_ptr<T>(dynamic_cast<T*>(made.release()));
    }

    /// Whether this type or a described base of it has that name.
    bool Is(std::string_view typeName) const;
    /// `path` is a field's name, or several joined by dots to reach into described values. False when unknown.
    FieldAccess FindField(void* instance, std::string_view path) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;

    /// Sets the field `path`, which must exist.
    void ReadField(void* instance, std::string_view path, const Data& data, const ReadContext& context) const;
    /// Sets the fields that `map` names, apart from the key `skip`, and leaves the others.
    void Read(void* instance, const Data& map, const ReadContext& context, std::string_view skip = {}) const;
    Data Write(const void* instance) const;
    void Copy(void* to, const void* from, const Cloner& cloner) const;
};

/// The address that a `TypeInfo` expects for a polymorphic value.
inline void* InstanceOf(const Referable& value) {
    return const_cast<void*>(dynamic_cast<const void*>(&value));
}

/// The description of `T`; defined in fields.h.
template <class T>
const TypeInfo& TypeOf();

/// The types that asset files can name. Filled by `Application::Register`.
class TypeRegistry {
public:
    static void Add(const TypeInfo& type);
    /// The type that a text node names; fails there when it is unknown.
    static const TypeInfo& Named(const Data& name);
    /// Throws when the value's class was not registered.
    static const TypeInfo& Of(const Referable& value);
};

}  // namespace engine

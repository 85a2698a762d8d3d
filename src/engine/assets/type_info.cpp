/*
 * Reaches the fields and methods of described classes at run time and keeps the registry that
 * finds a description by name or by class. Lookups try the type itself and then climb through
 * `base`, so a derived field or method hides one of the same name in a base. A climb that carries
 * an instance passes it through toBase, because the base part may lie at another address. Read and
 * ReadField go through FindField, while Write and Copy handle the base's fields first and then the
 * type's own.
 */
#include "engine/assets/type_info.h"

#include <typeindex>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/per_run.h"

namespace engine {
namespace {

struct KnownTypes {
    std::unordered_map<std::string_view, const TypeInfo*> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
};

PerRun<KnownTypes> known;

}  // namespace

bool TypeInfo::Is(std::string_view typeName) const {
    return name == typeName || (base && base->Is(typeName));
}

FieldAccess TypeInfo::FindField(void* instance, std::string_view path) const {
    // With "size.x" the first part is "size", and the rest, "x", is looked up in the described
    // value. Without a dot, `dot` is npos and substr takes the whole path.
    const std::size_t dot = path.find('.');
    for (const FieldInfo& field : fields) {
        if (path.substr(0, dot) != field.name) continue;
        void* value = field.locate(instance, field.member);
        if (dot == std::string_view::npos) return {value, field.ops};
        return field.ops->described ? field.ops->described().FindField(value, path.substr(dot + 1)) : FieldAccess{};
    }
    return base ? base->FindField(toBase(instance), path) : FieldAccess{};
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const MethodInfo& method : methods) {
        if (methodName == method.name) return &method;
    }
    return base ? base->FindMethod(methodName) : nullptr;
}

void TypeInfo::ReadField(void* instance, std::string_view path, const Data& data, const ReadContext& context) const {
    const FieldAccess field = FindField(instance, path);
    if (!field) data.Fail(fmt::format("{} has no field '{}'", name, path));
    field.ops->read(field.value, data, context);
}

void TypeInfo::Read(void* instance, const Data& map, const ReadContext& context, std::string_view skip) const {
    for (const Data& member : map.Members()) {
        if (skip.empty() || member.Key() != skip) ReadField(instance, member.Key(), member, context);
    }
}

Data TypeInfo::Write(const void* instance) const {
    void* source = const_cast<void*>(instance);
    Data map = base ? base->Write(toBase(source)) : Data(Data::Kind::Map);
    for (const FieldInfo& field : fields) map.Append(field.name, field.ops->write(field.locate(source, field.member)));
    return map;
}

void TypeInfo::Copy(void* to, const void* from, const Cloner& cloner) const {
    void* source = const_cast<void*>(from);
    if (base) base->Copy(toBase(to), toBase(source), cloner);
    for (const FieldInfo& field : fields) {
        field.ops->copy(field.locate(to, field.member), field.locate(source, field.member), cloner);
    }
}

void TypeRegistry::Add(const TypeInfo& type) {
    // The key is a view of the type's own name, so the TypeInfo must outlive its entry. Adding the
    // same object twice changes nothing.
    const auto [entry, added] = known->byName.emplace(type.name, &type);
    if (!added && entry->second != &type) throw std::logic_error("Two registered types are named " + type.name);
    known->byId.emplace(*type.id, &type);
}

const TypeInfo& TypeRegistry::Named(const Data& name) {
    const auto entry = known->byName.find(name.Text());
    if (entry == known->byName.end()) name.Fail(fmt::format("unknown type '{}'", name.Text()));
    return *entry->second;
}

const TypeInfo& TypeRegistry::Of(const Referable& value) {
    // For a polymorphic reference typeid gives the class of the actual object, so a registered
    // base doesn't stand in for it.
    const auto entry = known->byId.find(typeid(value));
    if (entry == known->byId.end()) throw std::logic_error(TypeName(typeid(value)) + " is not registered");
    return *entry->second;
}

}  // namespace engine

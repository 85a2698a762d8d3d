/*
 * Resolves the texts by which content points at objects, components and methods. A binding is
 * split into an address, followed to its object and component, and stored with its method and
 * argument, so a wrong name is reported on reading and not when the call is made. Plain references
 * take a similar way but may also lead into a template.
 */
#include "engine/assets/references.h"

#include "engine/assets/fields.h"
#include "engine/assets/template.h"

namespace engine {
namespace {

constexpr auto NOT_FOUND = std::string::npos;

// A leading '/' starts the search at the root, anything else at the object that holds the field.
Object& FindAt(const std::string& path, const ReadContext& context, const Data& where) {
    if (!context.self) where.Fail("only scenes and templates can refer to objects");
    const Ref<Object> found = path.starts_with('/') ? context.root->Find(path.substr(1)) : context.self->Find(path);
    if (!found) where.Fail(fmt::format("there is no object '{}', seen from '{}'", path, context.self->Path()));
    return *found;
}

}  // namespace

MemberAddress MemberAddress::Parse(const Data& text) {
    const std::string& whole = text.Text();
    // Looks only before the bracket, since an argument may hold a colon: `Door:Hinge.Open(a:b)`
    // splits into `Door`, `Hinge` and `Open(a:b)`.
    const std::size_t colon = whole.substr(0, whole.find('(')).find(':');
    const std::size_t typeStart = colon == NOT_FOUND ? 0 : colon + 1;
    // Starts behind the colon because a path may contain dots, as in `../Door:Hinge.Open`.
    const std::size_t dot = whole.find('.', typeStart);
    if (dot == NOT_FOUND || dot == typeStart) text.Fail(fmt::format("expected PATH:Type.member, found '{}'", whole));
    return {colon == NOT_FOUND ? "" : whole.substr(0, colon), whole.substr(typeStart, dot - typeStart),
            whole.substr(dot + 1)};
}

Object& MemberAddress::FindObject(const ReadContext& context, const Data& where) const {
    return FindAt(path, context, where);
}

Component& MemberAddress::FindComponent(const Object& object, const Data& where) const {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        // The first match wins when an object has several.
        if (object.ComponentAt(i).GetType().Is(type)) return object.ComponentAt(i);
    }
    where.Fail(fmt::format("'{}' has no {}", object.Path(), type));
}

void Bindings::Call(const Data& value) const {
    // Loops over a copy, so a called method may change these bindings.
    for (const BoundCall& call : std::vector(_calls)) {
        // Skips targets that are gone. An argument written in the asset wins over the value passed
        // in.
        if (call.target) call.method->call(*call.target, call.argument.IsEmpty() ? value : call.argument);
    }
}

void Codec<Bindings>::Read(Bindings& value, const Data& data, const ReadContext& context) {
    value._calls.clear();
    for (const Data& text : data.IsText() ? std::vector{data} : data.Items()) {
        const MemberAddress address = MemberAddress::Parse(text);
        Object& object = address.FindObject(context, text);
        // `Object` addresses the object itself, which is not among its components.
        Component* component = address.type == "Object" ? nullptr : &address.FindComponent(object, text);
        const TypeInfo& type = component ? component->GetType() : TypeOf<Object>();

        const std::size_t bracket = address.member.find('(');
        const std::string name = address.member.substr(0, bracket);
        Bindings::BoundCall call{component ? static_cast<Referable*>(component) : &object, type.FindMethod(name)};
        if (!call.method) text.Fail(fmt::format("{} has no method '{}'", type.name, name));
        if (bracket != NOT_FOUND) {
            if (!address.member.ends_with(')')) text.Fail("the argument's bracket is not closed");
            // For `Open(3)` the bracket is at 4 and the size is 7, which leaves 7 - 4 - 2 = 1
            // character.
            call.argument = text.WithText(address.member.substr(bracket + 1, address.member.size() - bracket - 2));
            // Decodes the argument once and drops the result, so that a malformed one fails now.
            // Without a bracket there is nothing to check until the call.
            call.method->check(call.argument);
        }
        value._calls.push_back(std::move(call));
    }
}

void Codec<Bindings>::Copy(Bindings& to, const Bindings& from, const Cloner& cloner) {
    to = from;
    // Targets inside the cloned tree become their copies; others stay shared with the source.
    for (Bindings::BoundCall& call : to._calls) call.target = cloner.Remap(call.target);
}

Referable& detail::ResolveReference(const Data& data, const ReadContext& context, bool (*fits)(Referable&),
                                    const std::type_info& wanted) {
    const std::size_t colon = data.Text().find(':');
    const std::string path = data.Text().substr(0, colon);
    const std::string type = colon == NOT_FOUND ? "" : data.Text().substr(colon + 1);
    const bool isPath = path.starts_with('.') || path.starts_with('/');
    // Text without a leading '.' or '/' names a template, so a child must be written as `./Child`.
    // The root outlives the temporary reference because `Assets` keeps the template.
    Object& object = isPath ? FindAt(path, context, data) : Assets::Read<Template>(data.WithText(path))->Root();

    // Without a type the object itself is tried before its components.
    if (type.empty() && fits(object)) return object;
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (fits(component) && (type.empty() || component.GetType().Is(type))) return component;
    }
    data.Fail(fmt::format("'{}' has no {}", object.Path(), type.empty() ? TypeName(wanted) : type));
}

}  // namespace engine

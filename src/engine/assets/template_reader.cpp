/*
 * Builds the object tree of a YAML template and queues the component fields to be read once the
 * tree stands. BuildTree starts from a copy of the base template or an empty root, and Configure
 * walks the node's members in order, going through AddChild for children and through itself for
 * overrides. Object properties are set on the spot. Component fields other than "enabled" are
 * queued by ReadLater, and ReadFields runs the queue in order, so a later value for the same field
 * wins.
 */
#include "engine/assets/template_reader.h"

#include "engine/assets/fields.h"
#include "engine/assets/references.h"

namespace engine {
namespace {

constexpr std::string_view COPY_NUMBER = "{n}";

/// Where the copies of a node go, relative to its position.
std::vector<Vec3> OffsetsOf(const Data& node) {
    const Data* repeat = node.Find("repeat");
    if (!repeat) return {Vec3{}};
    if (const Data* places = repeat->Find("at")) {
        repeat->AllowOnly({"at"});
        return Decode<std::vector<Vec3>>(*places);
    }
    repeat->AllowOnly({"count", "step"});
    const Vec3 step = repeat->Find("step") ? Decode<Vec3>((*repeat)["step"]) : Vec3{};
    std::vector<Vec3> offsets;
    // A count of 3 with a step of (2, 0, 0) gives offsets of 0, 2 and 4 along x; a count of 0
    // gives no copies at all.
    for (int i = 0, count = (*repeat)["count"].Int(); i < count; ++i) offsets.push_back(step * static_cast<float>(i));
    return offsets;
}

Component* FindExactly(const Object& object, const TypeInfo& type, int amongFirst) {
    for (int i = 0; i < amongFirst; ++i) {
        if (&object.ComponentAt(i).GetType() == &type) return &object.ComponentAt(i);
    }
    return nullptr;
}

}  // namespace

void TemplateReader::BuildTree(Template& result, const std::string& defaultName) {
    const Template* base = BaseOf(_file);
    result._root = base ? Cloner::CloneTemplate(base->Root()) : Object::CreateTemplateRoot({});
    _root = result._root.get();
    _root->SetName(defaultName);
    Configure(*_root, _file, base);

    if (base) result._exposed = base->_exposed;
    // The exposed addresses are looked up in the finished tree, so this has to follow Configure. A
    // name that the base also exposes gets the new targets in place of the inherited ones.
    if (const Data* names = _file.Find("exposes")) Expose(result, *names);
    if (const Data* repeat = _file.Find("repeat")) repeat->Fail("the root of a template can't repeat");
}

void TemplateReader::ReadFields() {
    for (const auto& read : _fieldReads) read();
}

const Template* TemplateReader::BaseOf(const Data& node) {
    const Data* name = node.Find("template");
    if (!name) return nullptr;
    const Template& base = *Assets::Read<Template>(name->WithText(name->Text()));
    // A base that still has its reader hasn't had its fields read, as when templates nest in a
    // circle, and a copy would lack their values.
    if (base._reader) name->Fail(fmt::format("'{}' can't be nested in a template that it refers to", name->Text()));
    return &base;
}

bool TemplateReader::SetProperty(Object& object, const std::string& key, const Data& value) {
    if (key == "name") {
        object.SetName(value.Text());
    } else if (key == "tag") {
        object.SetTag(value.Text());
    } else if (key == "layer") {
        object.SetLayer(Decode<Layer>(value));
    } else if (key == "active") {
        object.SetActive(value.Bool());
    } else if (key == "position") {
        object.SetLocalPosition(Decode<Vec3>(value));
    } else if (key == "rotation") {
        object.SetLocalRotation(Decode<Quat>(value));
    } else if (key == "scale") {
        object.SetLocalScale(Decode<Vec3>(value));
    } else {
        return false;
    }
    return true;
}

void TemplateReader::AddChild(Object& parent, const Data& node) {
    const Template* base = BaseOf(node);
    int number = 0;
    for (const Vec3 offset : OffsetsOf(node)) {
        Object& child = *(base ? Instantiate(base->Root(), {parent}) : Object::Create("Object", parent));
        Configure(child, node, base);
        // Configure may have set the position, so the offset is added afterwards: a position of x
        // = 1 with offsets of 0, 2 and 4 puts the copies at 1, 3 and 5.
        child.SetLocalPosition(child.LocalPosition() + offset);

        std::string name = child.Name();
        const std::size_t mark = name.find(COPY_NUMBER);
        // "Coin{n}" with three copies gives Coin1, Coin2 and Coin3.
        if (mark != std::string::npos) child.SetName(name.replace(mark, COPY_NUMBER.size(), std::to_string(++number)));
    }
}

void TemplateReader::Configure(Object& object, const Data& node, const Template* base) {
    for (const Data& member : node.Members()) {
        const std::string& key = member.Key();
        if (key == "components") {
            AddComponents(object, member);
        } else if (key == "children") {
            for (const Data& child : member.Items()) AddChild(object, child);
        } else if (key == "with") {
            for (const Data& value : member.Members()) SetExposed(object, value, base);
        } else if (key == "overrides") {
            for (const Data& changes : member.Members()) {
                if (changes.Find("template") || changes.Find("repeat")) changes.Fail("an override changes one object");
                // The path starts at this object. No base is passed, so a "with" inside an
                // override needs full addresses instead of exposed names.
                Configure(MemberAddress{changes.Key()}.FindObject({&object, _root}, changes), changes, nullptr);
            }
        } else if (key != "template" && key != "repeat" && (key != "exposes" || &node != &_file)) {
            if (!SetProperty(object, key, member)) member.Fail(fmt::format("an object has no '{}'", key));
        }
    }
}

void TemplateReader::AddComponents(Object& object, const Data& list) {
    // Counted before anything is added, so that an entry can match a component the object already
    // had but not one that this list adds. Two entries of a new type therefore make two
    // components, and a leading '+' adds one even where the type is present.
    const int inherited = object.ComponentCount();
    for (const Data& entry : list.Items()) {
        const auto [name, fields] = detail::SplitTyped(entry);
        const bool isExtra = name.Text().starts_with('+');
        const TypeInfo& type = TypeRegistry::Named(name.WithText(name.Text().substr(isExtra ? 1 : 0)));

        Component* component = isExtra ? nullptr : FindExactly(object, type, inherited);
        if (!component) component = entry.Blame([&] { return &object.Add(type); });
        for (const Data& field : fields->Members()) ReadLater(*component, field.Key(), field, object);
    }
}

void TemplateReader::SetExposed(Object& object, const Data& value, const Template* base) {
    std::vector<Data> targets{value.WithText(value.Key())};
    if (base && base->_exposed.contains(value.Key())) {
        targets = base->_exposed.at(value.Key());
    } else if (value.Key().find('.') == std::string::npos) {
        value.Fail(fmt::format("the template exposes no '{}'", value.Key()));
    }

    for (const Data& target : targets) {
        const MemberAddress address = MemberAddress::Parse(target);
        // Exposed addresses are relative to the root of the base, and `object` is the copy of that
        // root, so both "./" and "/" start there.
        Object& holder = address.FindObject({&object, &object}, target);
        if (address.type != "Object") {
            // References in the value are looked up from the object that carries the "with", not
            // from the holder of the component.
            ReadLater(address.FindComponent(holder, target), address.member, value, object);
        } else if (!SetProperty(holder, address.member, value)) {
            target.Fail(fmt::format("an object has no '{}'", address.member));
        }
    }
}

void TemplateReader::ReadLater(Component& component, const std::string& field, const Data& value, Object& seenFrom) {
    if (field == "enabled") return component.SetEnabled(value.Bool());
    // The closure refers to the component and the node without owning them, so both must still
    // exist when ReadFields runs.
    _fieldReads.emplace_back([&component, field, &value, context = ReadContext{&seenFrom, _root}] {
        component.GetType().ReadField(InstanceOf(component), field, value, context);
    });
}

void TemplateReader::Expose(Template& result, const Data& names) {
    for (const Data& name : names.Members()) {
        const std::vector<Data> targets = name.IsList() ? name.Items() : std::vector{name};
        for (const Data& target : targets) {
            const MemberAddress address = MemberAddress::Parse(target);
            const Object& holder = address.FindObject({&result.Root(), &result.Root()}, target);
            if (address.type != "Object") address.FindComponent(holder, target);
        }
        result._exposed[name.Key()] = targets;
    }
}

}  // namespace engine

/*
 * Keeps the tree of named nodes and the switching on and off that follows from it. Parents own
 * their children, and changes of place go through Detach, Adopt or both, which raise the shared
 * tree version. Neither updates activity, so SyncActive has to follow when the parent is new; it
 * hands the World the components that flipped. Destruction is left to the World too.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::uint64_t treeVersion = 0;

// The raw pointer survives the wait because DestroyAfter makes the object the task's owner, and a
// task goes on only while its owner exists.
Routine DestroyLater(Object* object, float seconds) {
    co_await Seconds{seconds};
    object->Destroy();
}

}  // namespace

void Object::Describe(Fields<Object>& fields) {
    fields.Method("SetActive", &Object::SetActive).Method("Destroy", &Object::Destroy);
}

Ref<Object> Object::Create(std::string name, const Ref<Object>& parent) {
    Object& object = (parent ? *parent : Scenes::Active().Root()).Adopt(CreateTemplateRoot(std::move(name)));
    object.SyncActive();
    return object;
}

std::unique_ptr<Object> Object::CreateTemplateRoot(std::string name) {
    return std::unique_ptr<Object>(new Object(std::move(name)));
}

std::string Object::Path() const {
    const Ref<Object> parent = Parent();
    return parent ? parent->Path() + "/" + _name : _name;
}

void Object::SetActive(bool active) {
    if (_active == active) return;
    _active = active;
    SyncActive();
}

// No parent counts as inactive, so a template never comes to life. All that flips in one pass
// flips the way this object does, so one call takes the whole list.
void Object::SyncActive() {
    std::vector<Component*> switched;
    CollectSwitched(_parent && _parent->_activeInHierarchy, switched);
    if (_activeInHierarchy) {
        World::Activate(switched);
    } else {
        World::Deactivate(switched);
    }
}

// Stops where the state stays the same, since nothing below can flip then: a child with its own
// switch off stays off when its parent comes on.
void Object::CollectSwitched(bool parentIsActive, std::vector<Component*>& switched) {
    const bool active = parentIsActive && _active && !_dying;
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    for (const auto& component : _components) switched.push_back(component.get());
    for (const auto& child : _children) child->CollectSwitched(active, switched);
}

void Object::Destroy() {
    World::Current().DestroyLater(*this);
}

void Object::DestroyAfter(float seconds) {
    StartTask(*this, DestroyLater(this, seconds));
}

void Object::DestroyNow() {
    World::Current().DestroyNow({this});
}

Ref<Scene> Object::GetScene() const {
    return _scene;
}

void Object::MoveToScene(Scene& scene) {
    MoveUnder(scene.Root(), Keep::WorldPose);
}

void Object::KeepAcrossLoads() {
    MoveToScene(Scenes::Kept());
}

Ref<Object> Object::Parent() const {
    return _parent && !_parent->_isSceneRoot ? _parent : nullptr;
}

void Object::SetParent(const Ref<Object>& parent, Keep keep) {
    if (!_dying) MoveUnder(parent ? *parent : GetScene()->Root(), keep);
}

void Object::MoveUnder(Object& parent, Keep keep) {
    if (_dying || &parent == _parent) return;
    if (parent.IsWithin(*this)) throw std::logic_error(fmt::format("'{}' can't be put below itself", Path()));
    if (!_parent || !_scene != !parent._scene) {
        throw std::logic_error(fmt::format("'{}' can't be moved into or out of a template", Path()));
    }

    // Read before the move, since they come out of the old parent's pose.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    parent.Adopt(Detach());
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // World scale 6 below a parent of 2 becomes local 3. With a 0 on any axis there is nothing
        // to divide by, and the local scale stays.
        const Vec3 inherited = parent.WorldScale();
        if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
    }
    World::Current().Interpolation().Forget(*this);
    SyncActive();
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    ++treeVersion;
    child->_parent = this;
    child->MarkPoseStale();
    if (child->_scene != _scene) {
        child->Walk(Inactive::Include, [this](Object& each) {
            each._scene = _scene;
            return true;
        });
    }
    return *_children.emplace_back(std::move(child));
}

// Needs a parent. Whoever drops the result destroys the whole branch.
std::unique_ptr<Object> Object::Detach() {
    ++treeVersion;
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    std::exchange(_parent, nullptr)->_children.erase(place);
    return self;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(child.get());
    return children;
}

int Object::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

// Detach clears `_parent`, hence the copy. The clamp uses the count without this object: moving A
// of A, B, C to 2 leaves two siblings and gives B, C, A.
void Object::SetSiblingIndex(int index) {
    if (!_parent) return;
    Object* parent = _parent;
    std::unique_ptr<Object> self = Detach();
    _parent = parent;
    parent->_children.insert(parent->_children.begin() + Clamp(index, 0, parent->ChildCount()), std::move(self));
}

// Takes one step and leaves the rest to the object reached. If the first `Arm` has no `Hand`, the
// loop tries the next `Arm`.
Ref<Object> Object::Find(std::string_view path) const {
    if (path.empty()) return const_cast<Object*>(this);
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);

    if (step == ".") return Find(rest);
    if (step == "..") return _parent ? _parent->Find(rest) : nullptr;
    Ref<Object> found;
    // `**` can stand for no level, so the rest is tried here before each child gets the whole
    // path.
    if (step == "**") found = Find(rest);
    for (auto child = _children.begin(); child != _children.end() && !found; ++child) {
        if (step == "**") found = (*child)->Find(path);
        if (step == (*child)->_name) found = (*child)->Find(rest);
    }
    return found;
}

// Passes over a scene root itself. Skip tests the switches of children, not of the object the walk
// starts from.
bool Object::Walk(Inactive inactive, const std::function<bool(Object&)>& visit) const {
    if (!_isSceneRoot && !visit(const_cast<Object&>(*this))) return false;
    return std::ranges::all_of(_children, [&](const auto& child) {
        return (inactive == Inactive::Skip && !child->_active) || child->Walk(inactive, visit);
    });
}

std::uint64_t Object::TreeVersion() {
    return treeVersion;
}

// The owner is set before CreateIfDue and SyncRunning because the component's Get functions go
// through it.
Component& Object::Add(const TypeInfo& type) {
    Component& component = *_components.emplace_back(type.Create<Component>());
    component._owner = this;
    component._type = &type;
    component.CreateIfDue();
    component.SyncRunning();
    return component;
}

}  // namespace engine

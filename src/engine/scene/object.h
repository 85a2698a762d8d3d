#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/type_info.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// What stays as it is when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A named node of a scene or a template, with a transform and components. Its parent owns it.
class Object final : public Referable {
public:
    static void Describe(Fields<Object>& fields);

    /// A new, empty, active object under `parent`, or at the top of the active scene.
    static Ref<Object> Create(std::string name, const Ref<Object>& parent = {});
    /// An object outside every scene, which never becomes active: the root of a template.
    static std::unique_ptr<Object> CreateTemplateRoot(std::string name);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }
    /// The names from the top down, for messages.
    std::string Path() const;

    /// The object's own switch, whatever its parents' say.
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Destroys the object with all below it at the end of the physics step or frame. Harmless twice.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyNow();

    // The tree.

    /// Empty for part of a template.
    Ref<Scene> GetScene() const;
    /// Makes this a top-level object of `scene`.
    void MoveToScene(Scene& scene);
    /// Makes this a top-level object that no scene load or unload destroys.
    void KeepAcrossLoads();

    Ref<Object> Parent() const;
    /// An empty `parent` means the top of the object's scene.
    void SetParent(const Ref<Object>& parent, Keep keep = Keep::WorldPose);
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Object& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when there is no such child.
    Object& Child(int index) const { return *_children.at(index); }
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<Object>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Follows a path of names, inactive objects included: "Arm/Hand", "../Door", "**/Hand" (at any depth).
    Ref<Object> Find(std::string_view path) const;
    /// Visits this object and all below it, depth first, until `visit` returns false. It must not change the tree.
    bool Walk(Inactive inactive, const std::function<bool(Object&)>& visit) const;
    /// Grows whenever any object gets a new parent or place among its siblings, or is made or destroyed.
    static std::uint64_t TreeVersion();

    // Components. `T` is a class, a base class or an interface.

    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(&Add(TypeOf<T>()));
    }
    Component& Add(const TypeInfo& type);
    int ComponentCount() const { return static_cast<int>(_components.size()); }
    Component& ComponentAt(int index) const { return *_components.at(index); }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> matches;
        AppendAll(matches);
        return matches;
    }
    /// The nearest on this object or above it.
    template <class T>
    Ref<T> GetInParents() const {
        Ref<T> match;
        for (const Object* each = this; each && !match; each = each->_parent) match = each->Get<T>();
        return match;
    }
    /// The first on this object, active or not, or below it.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> match;
        Walk(inactive, [&](Object& each) { return !(match = each.Get<T>()); });
        return match;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> matches;
        Walk(inactive, [&](Object& each) {
            each.AppendAll(matches);
            return true;
        });
        return matches;
    }

    // The transform. Without "Local" it is in world space.

    Vec3 LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    Vec3 LocalEuler() const { return ToEuler(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    const Quat& Rotation() const { return Refreshed()._worldRotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// Exact unless an unevenly scaled parent has a rotated child.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(const Quat& rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    Vec3 Forward() const { return Rotation() * FORWARD; }
    /// A zero direction is ignored.
    void SetForward(Vec3 direction);
    void LookAt(Vec3 point) { SetForward(point - Position()); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(_localRotation * FromEuler(degrees))); }

    const Mat4& WorldMatrix() const { return Refreshed()._worldMatrix; }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Differs from an earlier reading if the world matrix may have changed since.
    std::uint32_t PoseVersion() const { return Refreshed()._poseVersion; }

private:
    friend class Cloner;
    friend class Scene;
    friend class StepInterpolation;
    friend class World;

    explicit Object(std::string name) : _name(std::move(name)) {}

    template <class T>
    void AppendAll(std::vector<Ref<T>>& matches) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
    }

    const Object& Refreshed() const {
        if (_poseIsStale) RefreshPose();
        return *this;
    }
    void RefreshPose() const;
    void MarkPoseStale();

    /// Takes a parentless object as the last child, without running any callback.
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    void MoveUnder(Object& parent, Keep keep);
    /// Brings `IsActiveInHierarchy` up to date from here down and runs the callbacks that follow from it.
    void SyncActive();
    void CollectSwitched(bool parentIsActive, std::vector<Component*>& switched);

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable bool _poseIsStale = true;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _dying = false;
    bool _isSceneRoot = false;  ///< The hidden parent of a scene's top-level objects.
    int _stepMotion = -1;       ///< Its entry in the step interpolation, if it moved in the latest physics step.
    mutable std::uint32_t _poseVersion = 0;
    mutable Quat _worldRotation;
    mutable Mat4 _worldMatrix;

    Object* _parent = nullptr;
    Scene* _scene = nullptr;
    Layer _layer;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string _tag;
};

template <class T>
Ref<T> Component::Get() const {
    return _owner->Get<T>();
}

template <class T>
Ref<T> Component::GetInParents() const {
    return _owner->GetInParents<T>();
}

template <class T>
Ref<T> Component::GetInChildren(Inactive inactive) const {
    return _owner->GetInChildren<T>(inactive);
}

template <class T>
std::vector<Ref<T>> Component::GetAllInChildren(Inactive inactive) const {
    return _owner->GetAllInChildren<T>(inactive);
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
class Object;
class Scene;
struct Collision;
struct TypeInfo;

/// Whether a search also looks at inactive objects. Disabled components are always found.
enum class Inactive { Skip, Include };

/// A piece of behaviour on an object, which owns it.
///
/// Subclasses override the callbacks they need. An exception from one is logged and the game goes on. Constructors
/// and destructors must do nothing but set and free members: templates hold components that never come to life.
/// Whatever is destroyed keeps its memory until the frame ends, so `this` is safe for the rest of any callback.
class Component : public Referable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& Owner() const { return *_owner; }
    Ref<Scene> GetScene() const;
    const TypeInfo& GetType() const { return *_type; }

    bool IsEnabled() const { return _enabled; }
    /// Enabled and on an active object: the time between `Enabled` and `Disabled`.
    bool IsActiveAndEnabled() const { return _running; }
    void SetEnabled(bool enabled);
    /// Destroys this component alone, at the end of the physics step or frame.
    void RemoveComponent();

    // The searches of `Object`, starting at the owner.
    template <class T>
    Ref<T> Get() const;
    template <class T>
    Ref<T> GetInParents() const;
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const;

    /// Runs `routine` to its first wait, and on until it ends or the object is deactivated. On an inactive object
    /// it doesn't start. For work that must survive deactivation see `StartTask`.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls into this component for an engine module: an exception is logged with the component's place.
    template <class Callback>
    void Notify(Callback&& callback) {
        try {
            callback();
        } catch (const std::exception& failure) {
            Report(failure);
        }
    }

    // Contacts, sent by the physics after each step to every component of the two objects, enabled or not.
    virtual void TriggerEntered(Collider& /*other*/) {}
    virtual void TriggerStayed(Collider& /*other*/) {}
    virtual void TriggerExited(Collider& /*other*/) {}
    virtual void CollisionEntered(const Collision& /*collision*/) {}
    virtual void CollisionStayed(const Collision& /*collision*/) {}
    virtual void CollisionExited(const Collision& /*collision*/) {}

    /// A clip has written described fields behind the component's back.
    virtual void FieldsAnimated() {}

protected:
    /// Once, when the object first becomes active, even if the component is disabled.
    virtual void Created() {}
    virtual void Enabled() {}
    /// Once, when first enabled: after all creations, ahead of its first physics step or update.
    virtual void BeforeFirstFrame() {}
    virtual void Disabled() {}
    /// Only if `Created` ran. Everything destroyed along with it can still be used here.
    virtual void Destroyed() {}

    /// The application went to the background, or came back.
    virtual void ApplicationPaused(bool /*paused*/) {}
    /// The application is about to destroy everything and end.
    virtual void ApplicationQuitting() {}

private:
    friend class Application;
    friend class Object;
    friend class World;

    enum Tick : std::uint8_t { PHYSICS_STEP = 1, UPDATE = 2, LATE_UPDATE = 4 };

    // Override these like the others. The defaults strike the component off their list, so that not overriding is
    // free; they are private so that no subclass calls them by mistake.
    virtual void PhysicsStep() { _wantedTicks &= ~PHYSICS_STEP; }
    virtual void Update() { _wantedTicks &= ~UPDATE; }
    /// After the frame's animation.
    virtual void LateUpdate() { _wantedTicks &= ~LATE_UPDATE; }

    void CreateIfDue();
    /// Calls `Enabled` or `Disabled` if the component's state and its object's now ask for it.
    void SyncRunning();
    void RunDestroyed();
    void Report(const std::exception& failure) const;

    Object* _owner = nullptr;
    const TypeInfo* _type = nullptr;
    std::vector<RoutineHandle> _routines;
    std::uint8_t _wantedTicks = PHYSICS_STEP | UPDATE | LATE_UPDATE;
    std::uint8_t _listedTicks = 0;
    bool _enabled = true;
    bool _running = false;
    bool _created = false;
    bool _insideCreated = false;
    bool _hadFirstFrame = false;
    bool _dying = false;
};

}  // namespace engine

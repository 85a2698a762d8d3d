/*
 * Takes a component through its life: `CreateIfDue` calls `Created` once its object is active,
 * `SyncRunning` pairs `Enabled` with `Disabled`, and `RunDestroyed` ends it. The flags change
 * before each callback, so a callback may call back in.
 */
#include "engine/scene/component.h"

#include "engine/assets/type_info.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {

Ref<Scene> Component::GetScene() const {
    return _owner->GetScene();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    SyncRunning();
}

void Component::RemoveComponent() {
    World::Current().RemoveLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_owner->IsActiveInHierarchy()) {
        Log::Warning("{} on '{}' can't start a routine: the object is inactive", _type->name, _owner->Path());
        return {};
    }
    std::erase_if(_routines, [](const RoutineHandle& each) { return !each.IsRunning(); });
    RoutineHandle handle = _routines.emplace_back(Scheduler::Current().Add(std::move(routine), GetLifetime()));
    // Uses a copy of the handle, as the first step may start more routines and move the list's
    // elements.
    Scheduler::RunFirstStep(handle);
    return handle;
}

void Component::StopAllRoutines() {
    // The list is emptied first, so stopping a routine can't disturb the loop.
    for (const RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

void Component::CreateIfDue() {
    if (_created || _dying || !_owner->IsActiveInHierarchy()) return;
    _created = _insideCreated = true;
    Notify([this] { Created(); });
    // Until here `SyncRunning` holds `Enabled` back, so a component that disables itself in
    // `Created` is never enabled.
    _insideCreated = false;
}

void Component::SyncRunning() {
    const bool shouldRun = _enabled && _created && !_insideCreated && !_dying && _owner->IsActiveInHierarchy();
    if (shouldRun == _running) return;
    _running = shouldRun;
    if (shouldRun) World::Current().Enlist(*this);
    Notify([&] { shouldRun ? Enabled() : Disabled(); });
}

void Component::RunDestroyed() {
    // Clearing the flag makes a second call do nothing.
    if (std::exchange(_created, false)) Notify([this] { Destroyed(); });
}

void Component::Report(const std::exception& failure) const {
    Log::Error("{} on '{}': {}", _type->name, _owner->Path(), failure.what());
}

}  // namespace engine

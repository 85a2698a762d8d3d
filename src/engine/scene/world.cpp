/*
 * Takes components from activation through their first frame and recurring ticks to destruction.
 * Enlist queues a component for its first frame and, once it has had that, among the arrivals of
 * the lists whose ticks it wants; Run merges these before it calls anyone. Destruction marks a
 * whole subtree, runs its callbacks, expires it and moves what it detaches to the graveyard, which
 * FreeDestroyed empties.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

PerRun<World> world;

void SortByExecutionOrder(std::vector<Component*>& components) {
    const auto order = [](const Component* component) { return component->GetType().order; };
    if (!std::ranges::is_sorted(components, {}, order)) std::ranges::stable_sort(components, {}, order);
}

void RefuseTemplate(const Object& object) {
    if (object.IsAlive() && !object.GetScene()) {
        throw std::logic_error(fmt::format("'{}' is part of a template and can't be destroyed", object.Path()));
    }
}

}  // namespace

World& World::Current() {
    return *world;
}

void World::Activate(std::vector<Component*>& components) {
    SortByExecutionOrder(components);
    // Two passes: each component is created before the first one starts to run.
    for (Component* component : components) component->CreateIfDue();
    for (Component* component : components) component->SyncRunning();
}

void World::Deactivate(const std::vector<Component*>& components) {
    for (Component* component : components) component->StopAllRoutines();
    for (Component* component : components) component->SyncRunning();
}

void World::Enlist(Component& component) {
    if (!component._hadFirstFrame) return _awaitingFirstFrame.push_back(&component);
    for (TickList* list : {&_physicsSteps, &_updates, &_lateUpdates}) {
        // The bit in _listedTicks keeps a component that is switched off and on again from being
        // listed twice.
        if (!(component._wantedTicks & list->tick) || (component._listedTicks & list->tick)) continue;
        component._listedTicks |= list->tick;
        list->arrivals.push_back(&component);
    }
}

void World::RunFirstFrames() {
    while (!_awaitingFirstFrame.empty()) {
        // Callbacks may enlist more components, which land in the emptied list and form the next
        // batch.
        std::vector<Component*> batch = std::exchange(_awaitingFirstFrame, {});
        SortByExecutionOrder(batch);
        for (Component* component : batch) {
            // One switched off and on while it waited can stand here twice; the second entry is
            // skipped.
            if (!component->_running || component->_hadFirstFrame) continue;
            // Set before Enlist, which would otherwise queue it for a first frame again.
            component->_hadFirstFrame = true;
            Enlist(*component);
            component->Notify([component] { component->BeforeFirstFrame(); });
        }
    }
}

void World::Run(TickList& list) {
    RunFirstFrames();
    Tidy(list);
    for (Component* component : list.members) {
        // An earlier callback in this pass may have switched the component off.
        if (component->_running) component->Notify([&] { (component->*list.callback)(); });
    }
}

void World::Tidy(TickList& list) {
    const bool grew = !list.arrivals.empty();
    list.members.insert(list.members.end(), list.arrivals.begin(), list.arrivals.end());
    list.arrivals.clear();
    std::erase_if(list.members, [&](Component* component) {
        if (component->_running && (component->_wantedTicks & list.tick)) return false;
        // Without clearing the bit, Enlist would pass over the component when it runs again.
        component->_listedTicks &= ~list.tick;
        return true;
    });
    if (grew) SortByExecutionOrder(list.members);
}

void World::DestroyLater(Object& object) {
    RefuseTemplate(object);
    _doomedObjects.push_back(&object);
}

void World::DestroyNow(std::vector<Object*> objects) {
    // All are checked before the first is touched, so a refusal leaves each one as it was.
    for (const Object* object : objects) RefuseTemplate(*object);
    std::erase_if(objects, [](const Object* object) { return object->_dying; });

    // The callbacks may put more objects below the dying ones.
    for (auto dying = MarkDying(objects); !dying.empty(); dying = MarkDying(objects)) {
        Deactivate(dying);
        for (Component* component : dying) component->RunDestroyed();
    }
    for (Object* object : objects) {
        Expire(*object);
        if (object->_parent) Bury(object->Detach());
    }
}

void World::DestroyDoomed() {
    // Callbacks may doom more, so both lists are emptied until nothing new comes.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (Component* component : std::exchange(_doomedComponents, {})) RemoveNow(*component);
        DestroyNow(std::exchange(_doomedObjects, {}));
    }
}

void World::FreeDestroyed() {
    DestroyDoomed();
    Scheduler::Current().Sweep();
    if (_graveyard.empty()) return;

    // Sweep destroys routine frames, whose destructors may have doomed more objects.
    DestroyDoomed();
    std::erase_if(_awaitingFirstFrame, [](const Component* component) { return !component->_running; });
    for (TickList* list : {&_physicsSteps, &_updates, &_lateUpdates}) Tidy(*list);
    // The dead are moved out first, so that a destructor that calls Bury adds to a fresh list.
    std::exchange(_graveyard, {}).clear();
}

void World::RemoveNow(Component& component) {
    if (std::exchange(component._dying, true)) return;
    Deactivate({&component});
    component.RunDestroyed();
    component.Expire();

    // Looked up only after the callbacks, which may have changed the siblings.
    auto& siblings = component._owner->_components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    Bury(std::move(*place));
    siblings.erase(place);
}

std::vector<Component*> World::MarkDying(const std::vector<Object*>& objects) {
    std::vector<Component*> components;
    for (Object* object : objects) MarkDying(*object, components);
    return components;
}

void World::MarkDying(Object& object, std::vector<Component*>& components) {
    object._dying = true;
    object._activeInHierarchy = false;
    for (const auto& component : object._components) {
        // Hands out only components not marked before, so the loop in DestroyNow ends when a pass
        // finds none new.
        if (!std::exchange(component->_dying, true)) components.push_back(component.get());
    }
    for (const auto& child : object._children) MarkDying(*child, components);
}

void World::Expire(Object& object) {
    object.Expire();
    for (const auto& component : object._components) component->Expire();
    for (const auto& child : object._children) Expire(*child);
}

}  // namespace engine

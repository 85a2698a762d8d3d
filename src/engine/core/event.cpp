/*
 * Keeps an event's handlers in a shared list that is never modified in place. Attaching and
 * removing copy the list, change the copy and swap the pointer, so a raise under way goes on over
 * the list it started with. Static events also register themselves in a set that clears them when
 * it is destroyed.
 */
#include "engine/core/event.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/per_run.h"

namespace engine {
namespace {

// Holds plain pointers, so an event that registers here must still exist when this is destroyed.
struct UsedStaticEvents {
    ~UsedStaticEvents() {
        for (EventBase* event : events) event->Clear();
    }
    std::unordered_set<EventBase*> events;
};

PerRun<UsedStaticEvents> usedStaticEvents;
// Incremented before use: the first id is 1, and 0 stays free for HandlerId::None.
std::uint64_t lastHandlerId = 0;

}  // namespace

EventBase& EventBase::operator=(const EventBase& other) {
    // Sharing the list is enough, since a later change to either event replaces only its own
    // pointer. _clearsWithRun belongs to the object and is not copied.
    if (this != &other) _handlers = other._handlers;
    return *this;
}

bool EventBase::HasHandlers() const {
    return _handlers && std::ranges::any_of(*_handlers, [](const Handler& each) { return !each.owner.IsOver(); });
}

void EventBase::Remove(HandlerId id) {
    RemoveIf([id](const Handler& each) { return each.id == id; });
}

void EventBase::RemoveAll(const Referable* owner) {
    RemoveIf([owner](const Handler& each) { return each.owner == owner->GetLifetime(); });
}

HandlerId EventBase::Attach(const Referable* owner, MethodKey method, std::shared_ptr<const void> call) {
    if (_clearsWithRun) usedStaticEvents->events.insert(this);
    Handlers handlers = _handlers ? *_handlers : Handlers{};
    // Handlers of destroyed owners are dropped here, so they don't pile up in an event that keeps
    // gaining new ones.
    std::erase_if(handlers, [](const Handler& each) { return each.owner.IsOver(); });

    const HandlerId id{++lastHandlerId};
    handlers.push_back({owner ? owner->GetLifetime() : Lifetime{}, method, std::move(call), id});
    _handlers = std::make_shared<const Handlers>(std::move(handlers));
    return id;
}

void EventBase::Detach(const Referable* owner, MethodKey method) {
    if (!_handlers) return;
    // Searches from the back: for a method attached twice, one call takes off the later attachment
    // and leaves the earlier.
    const auto latest = std::find_if(_handlers->rbegin(), _handlers->rend(), [&](const Handler& each) {
        return each.owner == owner->GetLifetime() && each.method == method;
    });
    if (latest != _handlers->rend()) Remove(latest->id);
}

void EventBase::RemoveIf(const std::function<bool(const Handler&)>& matches) {
    if (!_handlers) return;
    Handlers handlers = *_handlers;
    if (std::erase_if(handlers, matches) > 0) _handlers = std::make_shared<const Handlers>(std::move(handlers));
}

}  // namespace engine

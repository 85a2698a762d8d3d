#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// Names one attached handler, for detaching a lambda.
enum class HandlerId : std::uint64_t { None = 0 };

/// What all events share, whatever their arguments.
class EventBase {
public:
    constexpr EventBase() = default;
    EventBase(const EventBase& other) : _handlers(other._handlers) {}
    EventBase& operator=(const EventBase& other);

    bool HasHandlers() const;
    void Remove(HandlerId id);
    /// Detaches every handler that belongs to `owner`.
    void RemoveAll(const Referable* owner);
    void Clear() { _handlers.reset(); }

protected:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Handler {
        Lifetime owner;
        MethodKey method{};
        std::shared_ptr<const void> call;
        HandlerId id = HandlerId::None;
    };
    using Handlers = std::vector<Handler>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof method <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    HandlerId Attach(const Referable* owner, MethodKey method, std::shared_ptr<const void> call);
    void Detach(const Referable* owner, MethodKey method);

    std::shared_ptr<const Handlers> _handlers;  ///< Replaced on every change, so that holding it is a snapshot.
    bool _clearsWithRun = false;

private:
    void RemoveIf(const std::function<bool(const Handler&)>& matches);
};

/// A list of handlers, called in the order attached over a snapshot taken when it is raised. A handler takes all of
/// the event's arguments or none, and is skipped once its owner is destroyed.
template <class... Args>
class Event : public EventBase {
public:
    using EventBase::Remove;

    /// Attaches a method of `owner`, or a lambda that belongs to it. Attaching twice calls twice.
    template <class Owner, class Callable>
    HandlerId Add(Owner* owner, Callable callable) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            return Attach(owner, KeyOf(callable), Wrap(std::bind_front(callable, owner)));
        } else {
            return Attach(owner, {}, Wrap(std::move(callable)));
        }
    }

    /// Attaches a handler that belongs to nobody: it must own whatever it uses.
    template <class Callable>
    HandlerId Add(Callable callable) {
        return Attach(nullptr, {}, Wrap(std::move(callable)));
    }

    /// Detaches the latest attachment of this method of `owner`, if there is one.
    template <class Method>
    void Remove(const Referable* owner, Method method) {
        Detach(owner, KeyOf(method));
    }

    void operator()(Args... args) const {
        const auto snapshot = _handlers;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) {
            if (!handler.owner.IsOver()) (*static_cast<const Call*>(handler.call.get()))(args...);
        }
    }

private:
    using Call = std::function<void(Args...)>;

    template <class Callable>
    static std::shared_ptr<const void> Wrap(Callable callable) {
        if constexpr (std::is_invocable_v<Callable&, Args...>) {
            return std::make_shared<const Call>(Call(std::move(callable)));
        } else {
            return std::make_shared<const Call>(Call([callable = std::move(callable)](Args...) { callable(); }));
        }
    }
};

/// An event for a static member: it loses its handlers when the application ends.
template <class... Args>
class StaticEvent : public Event<Args...> {
public:
    constexpr StaticEvent() { this->_clearsWithRun = true; }
    StaticEvent(const StaticEvent&) = delete;
    StaticEvent& operator=(const StaticEvent&) = delete;
};

}  // namespace engine

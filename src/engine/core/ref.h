#pragma once

#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

/// Thrown on the use of an empty `Ref`, or of one whose target is gone.
class DeadReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Tells whether a `Referable` still exists, without keeping it alive. Main thread only.
class Lifetime {
public:
    constexpr Lifetime() = default;
    Lifetime(const Lifetime& other) : _state(other._state) {
        if (_state) ++_state->holders;
    }
    Lifetime(Lifetime&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~Lifetime() {
        if (_state) Release();
    }

    bool IsAlive() const { return _state && _state->alive; }
    /// True once the target is gone. A lifetime that never had a target is neither alive nor over.
    bool IsOver() const { return _state && !_state->alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Referable;
    struct State {
        int holders = 1;
        bool alive = true;
    };

    void Release() noexcept;

    State* _state = nullptr;
};

/// Base of whatever a `Ref` can point at, or an event handler or a task can belong to: objects, components, assets,
/// and any plain class that wants the same safety. A copy is a new individual.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) {}
    Referable& operator=(const Referable&) { return *this; }
    virtual ~Referable();

    const Lifetime& GetLifetime() const;
    bool IsAlive() const { return !_lifetime.IsOver(); }

protected:
    /// Turns every reference false ahead of the destructor.
    void Expire();

private:
    mutable Lifetime _lifetime;
};

namespace detail {
[[noreturn]] void ThrowDeadReference(const std::type_info& pointerType, bool hadTarget);
}

/// A weak handle: tests false once its target is destroyed, and throws when used then.
/// `T` is a `Referable` or an interface that one implements; it may be incomplete where a `Ref` is only held.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (target) _lifetime = AsReferable(*target).GetLifetime();
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& target) : Ref(static_cast<T*>(&target)) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _lifetime(other._lifetime) {}

    explicit operator bool() const { return _lifetime.IsAlive(); }
    /// The target, or null when there is none any more. Not to be kept.
    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_lifetime.IsAlive()) detail::ThrowDeadReference(typeid(T*), _lifetime.IsOver());
        return _target;
    }

    /// The target as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Dead and empty handles are all equal.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    static const Referable& AsReferable(const T& target) {
        if constexpr (std::is_base_of_v<Referable, T>) {
            return target;
        } else {
            return dynamic_cast<const Referable&>(target);
        }
    }

    T* _target = nullptr;
    Lifetime _lifetime;
};

/// Wraps a callback so that it does nothing once `owner` is gone.
template <class Callback>
auto WhileAlive(const Referable& owner, Callback callback) {
    return [lifetime = owner.GetLifetime(), callback = std::move(callback)](auto&&... args) {
        if (lifetime.IsAlive()) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/event.h"

namespace Modules::Saves {

/// Names one saved value. It holds no state of its own, so it can be a constant: the value lives in the preferences,
/// and the handlers last for the run.
template <class T>
class Prefs {
public:
    /// How a value is handed in.
    using View = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

    constexpr Prefs(std::string_view key, View valueIfNone) : _key(key), _valueIfNone(valueIfNone) {}

    T Value() const;
    /// Saves a value that differs at once, then announces it. An equal one does nothing.
    void SetValue(View value) const;
    void Add(int amount) const
        requires std::is_same_v<T, int>
    {
        SetValue(Value() + amount);
    }

    /// Raised with the new value, once it can be read back.
    engine::Event<T>& OnChanged() const;

    /// Puts the current value into the store, unless it is a zero or a false.
    void WriteBack() const;

private:
    std::string_view _key;
    View _valueIfNone;
};

using PrefsInt = Prefs<int>;
using PrefsFloat = Prefs<float>;
using PrefsBool = Prefs<bool>;
using PrefsString = Prefs<std::string>;

}  // namespace Modules::Saves

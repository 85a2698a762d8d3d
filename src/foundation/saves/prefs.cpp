/*
 * Reads and writes typed preferences and tells listeners of changes. Overloads of Read and Write
 * pick the storage call by type, and SetValue compares, stores and then announces. Events are kept
 * by value type and key, so Prefs objects of one type with the same key share their listeners.
 */
#include "foundation/saves/prefs.h"

#include <map>

#include "engine/storage/preferences.h"
#include "foundation/saves/saves.h"

using namespace engine;

namespace Modules::Saves {
namespace {

int Read(std::string_view key, int fallback) {
    return Preferences::GetInt(key, fallback);
}
float Read(std::string_view key, float fallback) {
    return Preferences::GetFloat(key, fallback);
}
bool Read(std::string_view key, bool fallback) {
    return Preferences::GetInt(key, fallback) == 1;
}
std::string Read(std::string_view key, std::string_view fallback) {
    return Preferences::GetString(key, fallback);
}

// Takes bools as well, since promotion to int beats conversion to float: true is stored as 1,
// which is what the bool Read tests for.
void Write(std::string_view key, int value) {
    Preferences::SetInt(key, value);
}
void Write(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
}
void Write(std::string_view key, std::string_view value) {
    Preferences::SetString(key, value);
}

template <class T>
PerRun<std::map<std::string, Event<T>, std::less<>>> changeEvents;

}  // namespace

template <class T>
T Prefs<T>::Value() const {
    WriteDefaultsOnce();
    return Read(_key, _valueIfNone);
}

template <class T>
void Prefs<T>::SetValue(View value) const {
    // An equal value is neither written nor announced.
    if (value == Value()) return;
    Write(_key, value);
    // Comes after the write, so a listener that calls Value() gets the new value.
    OnChanged()(T(value));
}

template <class T>
Event<T>& Prefs<T>::OnChanged() const {
    return (*changeEvents<T>)[std::string(_key)];
}

template <class T>
void Prefs<T>::WriteBack() const {
    const T value = Read(_key, _valueIfNone);
    // A number or bool equal to zero or false isn't written: with nothing stored, a default of 5
    // is saved and a default of 0 is not. Strings are always written.
    if (std::is_same_v<T, std::string> || value != T()) Write(_key, value);
}

// The member bodies are in this source file, so a further type needs its line here and fitting
// Read and Write overloads.
template class Prefs<int>;
template class Prefs<float>;
template class Prefs<bool>;
template class Prefs<std::string>;

}  // namespace Modules::Saves

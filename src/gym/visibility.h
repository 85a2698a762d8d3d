#pragma once

#include <vector>

#include "engine/engine.h"

// The gym's things are made of many parts that an author may leave out. These skip what isn't set.

inline void SetShown(const engine::Ref<engine::Object>& object, bool isShown) {
    if (object) object->SetActive(isShown);
}

template <std::derived_from<engine::Component> T>
void SetShown(const engine::Ref<T>& component, bool isShown) {
    if (component) component->Owner().SetActive(isShown);
}

inline void SetShown(const std::vector<engine::Ref<engine::Object>>& objects, bool isShown) {
    for (const auto& object : objects) SetShown(object, isShown);
}

/// By the object's own switch, whatever its parents' say.
inline bool IsShown(const engine::Ref<engine::Object>& object) {
    return object && object->IsActive();
}

/// Shows the first `count` objects and hides the rest.
inline void ShowFirst(const std::vector<engine::Ref<engine::Object>>& objects, int count) {
    for (const auto& object : objects) SetShown(object, count-- > 0);
}

#pragma once

#include "engine/engine.h"

namespace engine {

/// Picks the one that counts among the enabled components of a kind: the active scene's, or else the latest.
template <class T>
class SceneChoice {
public:
    void Add(T& candidate) { _candidates.insert(_candidates.begin(), &candidate); }
    void Remove(T& candidate) { std::erase(_candidates, &candidate); }

    T* Current() const {
        for (T* candidate : _candidates) {
            if (candidate->GetScene() == &Scenes::Active()) return candidate;
        }
        return _candidates.empty() ? nullptr : _candidates.front();
    }

private:
    std::vector<T*> _candidates;
};

}  // namespace engine

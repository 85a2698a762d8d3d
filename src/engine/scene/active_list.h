#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

/// The enabled components of one kind, for a module that visits them every frame. A component adds itself in
/// `Enabled` and removes itself in `Disabled`, which may happen in the middle of a visit.
template <class T>
class ActiveList {
public:
    void Add(T& member) {
        if (_visitors == 0 && _holes > _members.size() / 2) CloseHoles();
        _members.push_back(&member);
    }

    void Remove(T& member) {
        // Scenes go in the order they came, so the search starts where the last one ended.
        const auto hint = _members.begin() + static_cast<std::ptrdiff_t>(std::min(_lastRemoved, _members.size()));
        auto place = std::find(hint, _members.end(), &member);
        if (place == _members.end()) place = std::find(_members.begin(), _members.end(), &member);
        if (place == _members.end()) return;
        *place = nullptr;
        _lastRemoved = place - _members.begin();
        ++_holes;
    }

    /// Visits the members in the order added, but not those added meanwhile. An exception is logged as the member's.
    template <class Visit>
    void ForEach(Visit&& visit) {
        if (_visitors == 0 && _holes > 0) CloseHoles();
        ++_visitors;
        for (std::size_t i = 0, count = _members.size(); i < count; ++i) {
            if (T* member = _members[i]) member->Notify([&] { visit(*member); });
        }
        --_visitors;
    }

    std::size_t Count() const { return _members.size() - _holes; }

private:
    void CloseHoles() {
        std::erase(_members, nullptr);
        _holes = _lastRemoved = 0;
    }

    std::vector<T*> _members;
    std::size_t _holes = 0;
    std::size_t _lastRemoved = 0;
    int _visitors = 0;
};

}  // namespace engine

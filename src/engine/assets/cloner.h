#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// Copies a tree of objects, and knows meanwhile which copy stands for which part of the source.
class Cloner {
public:
    /// Puts a copy of `source` under `parent` and lets `prepare` adjust it; then its callbacks run.
    static Object& Clone(const Object& source, Object& parent, const std::function<void(Object&)>& prepare);
    /// A copy outside every scene.
    static std::unique_ptr<Object> CloneTemplate(const Object& source);
    /// Copies the children of `source` to the top of `scene` and activates them all together.
    static void FillScene(const Object& source, Scene& scene);

    /// The copy of something in the source tree; anything else stands for itself.
    template <class T>
    Ref<T> Remap(const Ref<T>& original) const {
        const auto copy = _copies.find(dynamic_cast<const Referable*>(original.Get()));
        return copy == _copies.end() ? original : Ref<T>(dynamic_cast<T*>(copy->second));
    }

private:
    std::unique_ptr<Object> CopyTree(const Object& source);
    void CopyFields() const;

    std::unordered_map<const Referable*, Referable*> _copies;
    std::vector<std::pair<const Component*, Component*>> _components;
};

}  // namespace engine

/*
 * Copies object trees in two passes: the first creates the objects and components and records
 * which copy belongs to which original, the second fills in the described fields. The fields have
 * to wait because one may refer to a part of the tree that is reached later. The copy is built
 * outside any scene and only then hung in place and activated.
 */
#include "engine/assets/cloner.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace engine {

Object& Cloner::Clone(const Object& source, Object& parent, const std::function<void(Object&)>& prepare) {
    Object& copy = parent.Adopt(CloneTemplate(source));
    prepare(copy);
    // Comes after `prepare`, which may still move the copy.
    World::Current().Interpolation().Forget(copy);
    copy.SyncActive();
    return copy;
}

std::unique_ptr<Object> Cloner::CloneTemplate(const Object& source) {
    Cloner cloner;
    std::unique_ptr<Object> copy = cloner.CopyTree(source);
    cloner.CopyFields();
    return copy;
}

void Cloner::FillScene(const Object& source, Scene& scene) {
    const std::unique_ptr<Object> copy = CloneTemplate(source);
    std::vector<Component*> activated;
    // Only the children move over; the temporary root dies here with its own components.
    for (auto& child : std::exchange(copy->_children, {})) {
        scene.Root().Adopt(std::move(child)).CollectSwitched(true, activated);
    }
    // Waits for the whole loop, so that a callback of the first child finds the last one in place.
    World::Activate(activated);
}

std::unique_ptr<Object> Cloner::CopyTree(const Object& source) {
    std::unique_ptr<Object> copy = Object::CreateTemplateRoot(source._name);
    copy->_tag = source._tag;
    copy->_layer = source._layer;
    copy->_active = source._active;
    copy->_localPosition = source._localPosition;
    copy->_localRotation = source._localRotation;
    copy->_localScale = source._localScale;
    _copies.emplace(&source, copy.get());

    for (const auto& original : source._components) {
        Component& component = copy->Add(original->GetType());
        component.SetEnabled(original->IsEnabled());
        _copies.emplace(original.get(), &component);
        _components.emplace_back(original.get(), &component);
    }
    for (const auto& child : source._children) copy->Adopt(CopyTree(*child));
    return copy;
}

void Cloner::CopyFields() const {
    for (const auto& [original, copy] : _components) {
        original->GetType().Copy(InstanceOf(*copy), InstanceOf(*original), *this);
    }
}

}  // namespace engine

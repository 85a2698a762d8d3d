#pragma once

#include "engine/engine.h"
#include "engine/render/material.h"

/// The guests' clothes.
class GuestConfig : public engine::Asset {
public:
    static void Describe(engine::Fields<GuestConfig>& fields);

    /// Begins a new draw.
    void CopyList() { _materialGuests = _materialDefaultGuests; }
    /// A random outfit; none repeats until all have been worn. Empty when the wardrobe is, and the guest keeps her own.
    engine::Ref<engine::Material> DrawMaterial();

    const std::vector<engine::Ref<engine::Material>>& MaterialDefaultGuests() const { return _materialDefaultGuests; }
    void SetMaterialDefaultGuests(std::vector<engine::Ref<engine::Material>> value) {
        _materialDefaultGuests = std::move(value);
    }
    std::vector<engine::Ref<engine::Material>>& MaterialGuests() { return _materialGuests; }
    void SetMaterialGuests(std::vector<engine::Ref<engine::Material>> value) { _materialGuests = std::move(value); }

private:
    std::vector<engine::Ref<engine::Material>> _materialDefaultGuests;  ///< The whole wardrobe.
    std::vector<engine::Ref<engine::Material>> _materialGuests;         ///< What is left of the current draw.
};

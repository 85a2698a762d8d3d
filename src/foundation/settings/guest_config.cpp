/*
 * Deals materials in random order, each entry once per round, refilling the working list from the
 * default one when it runs out.
 */
#include "foundation/settings/guest_config.h"

#include <utility>

using namespace engine;

void GuestConfig::Describe(Fields<GuestConfig>& fields) {
    fields.Add("_materialDefaultGuests", &GuestConfig::_materialDefaultGuests);
}

Ref<Material> GuestConfig::DrawMaterial() {
    if (_materialGuests.empty()) CopyList();
    // Still empty after the refill: the default list has no entries to draw from.
    if (_materialGuests.empty()) return {};
    const auto drawn = _materialGuests.begin() + Random().Range(0, static_cast<int>(_materialGuests.size()));
    Ref<Material> material = std::move(*drawn);
    _materialGuests.erase(drawn);
    return material;
}

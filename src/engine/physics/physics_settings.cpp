/*
 * Reads gravity and the layer exceptions, and spreads the exceptions into one mask per layer,
 * which `LayersMetBy` inverts.
 */
#include "engine/physics/physics_settings.h"

#include "engine/assets/fields.h"

namespace engine {

void PhysicsSettings::Exception::Describe(Fields<Exception>& fields) {
    fields.Add("layer", &Exception::layer).Add("ignores", &Exception::ignores);
}

void PhysicsSettings::Describe(Fields<PhysicsSettings>& fields) {
    fields.Add("gravity", &PhysicsSettings::gravity).Add("exceptions", &PhysicsSettings::_exceptions);
}

void PhysicsSettings::Loaded() {
    for (const auto& [layer, ignores] : _exceptions) {
        _ignoredBy[layer.index].bits |= ignores.bits;
        for (int other = 0; other < Layer::COUNT; ++other) {
            // An exception listed once holds from both sides: layer 2 ignoring 5 also marks 2 in
            // the entry of 5.
            if (ignores.Contains({other})) _ignoredBy[other].bits |= LayerMask::Of(layer).bits;
        }
    }
}

}  // namespace engine

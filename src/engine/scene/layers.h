#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// One of 32 groups of objects, for cameras, rays and collisions. settings/project names them.
struct Layer {
    static constexpr int COUNT = 32;

    /// Throws a `ContentError` for an unknown name.
    static Layer Named(std::string_view name);
    bool operator==(const Layer&) const = default;

    int index = 0;
};

struct LayerMask {
    static constexpr LayerMask All() { return {~std::uint32_t{0}}; }
    static constexpr LayerMask Of(Layer layer) { return {std::uint32_t{1} << layer.index}; }
    static LayerMask Named(std::string_view name) { return Of(Layer::Named(name)); }

    constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    bool operator==(const LayerMask&) const = default;

    std::uint32_t bits = 0;
};

}  // namespace engine

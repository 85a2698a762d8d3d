#pragma once

#include "baker/core/recipe.h"

namespace baker {

/// Where the shipped recipes are.
inline Path ArtFolder() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / ART_FROM_BUILD).lexically_normal();
}

}  // namespace baker

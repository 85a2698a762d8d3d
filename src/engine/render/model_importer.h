#pragma once

#include "engine/engine.h"

namespace engine {

/// Makes a template of the glTF file at `path` below the asset roots: an object for each node, with its model.
/// A file's only top node is the template's root; several get a common one.
std::unique_ptr<Object> ImportModel(const std::string& path);

}  // namespace engine

#pragma once

#include <string>

#include "baker/model/model.h"

namespace baker {

/// The model as a binary glTF 2.0 file: mirrored in X to be right-handed, with linear colours. All bones form one skin.
std::string EncodeGlb(const Model& model);

}  // namespace baker

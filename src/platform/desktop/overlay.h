#pragma once

#include <string>

#include "engine/assets/template.h"

namespace platform {

/// Opens ui/platform/NAME above the game. Like a phone's own screens it outlasts scene loads. A template that can't
/// be loaded is logged, and gives nothing.
template <class Screen>
engine::Ref<Screen> OpenOverlay(const std::string& name) {
    const auto source = engine::Assets::TryLoad<engine::Template>("ui/platform/" + name);
    if (!source) return {};
    const engine::Ref<engine::Object> overlay = engine::Instantiate(source);
    overlay->KeepAcrossLoads();
    return overlay->Get<Screen>();
}

}  // namespace platform

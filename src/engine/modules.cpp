#include "engine/modules.h"

#include "engine/render/graphics.h"
#include "engine/scene/application.h"

namespace engine {

void InstallEngine(Application& application) {
    // Within a phase, modules run in this order: storage, input, physics, navigation, animation, cameras, text, UI,
    // sound, video, drawing.
    InstallRender(application);
}

}  // namespace engine

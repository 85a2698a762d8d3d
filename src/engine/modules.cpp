#include "engine/modules.h"

#include "engine/animation/animation.h"
#include "engine/audio/sound_source.h"
#include "engine/camera/camera_brain.h"
#include "engine/input/pointer.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/render/particles.h"
#include "engine/scene/application.h"
#include "engine/text/font.h"
#include "engine/ui/install_ui.h"
#include "engine/video/video_player.h"

namespace engine {

void InstallEngine(Application& application) {
    // Within a phase, modules run in this order: storage, input, physics, navigation, animation, cameras, text, UI,
    // sound, video, drawing.
    InstallInput(application);
    InstallAudio(application);
    InstallPhysics(application);
    InstallNavigation(application);
    InstallAnimation(application);
    InstallParticles(application);
    InstallCameras(application);
    InstallText(application);
    InstallUi(application);
    InstallVideo(application);
    InstallRender(application);
}

}  // namespace engine

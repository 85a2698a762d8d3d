/*
 * Makes the walk area and the agent known to the application.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/navigation_agent.h"

namespace engine {

void InstallNavigation(Application& application) {
    application.Register<WalkArea, NavigationAgent>();
}

}  // namespace engine

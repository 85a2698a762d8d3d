/*
 * Passes a collider's entry or exit on to AvatarEntered or AvatarLeft if it has a
 * PlayerMetaController, and ignores it otherwise.
 */
#include "gym/staff/avatar_zone.h"

#include "engine/physics/collider.h"
#include "gym/staff/player_meta_controller.h"

using namespace engine;

void AvatarZone::TriggerEntered(Collider& other) {
    if (const auto avatar = other.Get<PlayerMetaController>()) AvatarEntered(*avatar);
}

void AvatarZone::TriggerExited(Collider& other) {
    if (const auto avatar = other.Get<PlayerMetaController>()) AvatarLeft(*avatar);
}

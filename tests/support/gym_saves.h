#pragma once

#include "engine/ui/text.h"
#include "foundation/saves/saves.h"
#include "foundation/saves/serializer.h"
#include "gym/location/building_component.h"
#include "gym/staff/player_meta_controller.h"
#include "gym/tutorial_steps.h"

/// Saves a player who is past the gym's tutorial and owns the first `built` things of the location.
inline void SaveGymWith(size_t built) {
    const auto location = engine::Assets::Load<Location>("location");
    LocationSaveData save{.Id = location->Id()};
    for (const LocationLevel& tier : location->Levels()) {
        for (const EntityData& entity : tier.EntityData()) {
            if (save.Data.size() < built) save.Data.push_back({tier.Level(), entity.Id()});
        }
    }
    Serializer::Save(save.Id, save);
    Saves::BuildTutorialNew.SetValue(GymStep::DONE);
}

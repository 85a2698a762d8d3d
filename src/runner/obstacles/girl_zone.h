#pragma once

#include "engine/physics/collider.h"
#include "player/contact/player_handler.h"

/// A trigger zone that notices only the girl, at each of her entries.
class GirlZone : public engine::Component {
public:
    void TriggerEntered(engine::Collider& other) final {
        if (const auto player = other.Get<PlayerHandler>()) GirlEntered(*player);
    }
    void TriggerExited(engine::Collider& other) final {
        if (const auto player = other.Get<PlayerHandler>()) GirlLeft(*player);
    }

private:
    virtual void GirlEntered(PlayerHandler& player) = 0;
    virtual void GirlLeft(PlayerHandler& /*player*/) {}
};

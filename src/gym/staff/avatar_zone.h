#pragma once

#include "engine/engine.h"

class PlayerMetaController;

/// A trigger that heeds nobody but the gym's avatar.
class AvatarZone : public engine::Component {
public:
    void TriggerEntered(engine::Collider& other) final;
    void TriggerExited(engine::Collider& other) final;

protected:
    virtual void AvatarEntered(PlayerMetaController& avatar) = 0;
    virtual void AvatarLeft(PlayerMetaController& /*avatar*/) {}
};

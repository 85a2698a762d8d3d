#pragma once

#include "player/contact/obstacle_contract.h"

/// An obstacle that, unless it says otherwise, neither kills her nor cares that she has left.
class ContactObstacle : public engine::Component, public IObstacle {
public:
    bool IsDeath() const override { return false; }
    void Deactivation() override {}
};

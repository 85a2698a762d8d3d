#pragma once

#include "engine/engine.h"

/// Slides to its parent's origin as a clip takes `blend` from 0 to 1.
class UpgradeCard : public engine::Component {
public:
    static void Describe(engine::Fields<UpgradeCard>& fields) { fields.Add("blend", &UpgradeCard::blend); }

    float blend = 0;

private:
    void BeforeFirstFrame() override { startPos = Owner().LocalPosition(); }
    void Update() override { Owner().SetLocalPosition(startPos * (1 - engine::Clamp01(blend))); }

    engine::Vec3 startPos;
};

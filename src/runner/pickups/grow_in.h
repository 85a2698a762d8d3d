#pragma once

#include "engine/render/model.h"

/// Hides a pickup's model while it is far ahead, and grows it in as the camera nears: a whole level's food is too much
/// to draw.
class GrowIn : public engine::Component {
private:
    void Created() override;
    void Update() override;

    engine::Ref<engine::Model> _model;
    engine::Vec3 _fullScale;
};

#pragma once

#include "engine/engine.h"

/// Makes a pickup's model bob and turn. Its place along the track sets the phase, so a row moves as a wave.
class Hover : public engine::Component {
public:
    static void Describe(engine::Fields<Hover>& fields);

private:
    void Created() override { _rest = Owner().LocalPosition(); }
    void Update() override;

    float _height = 0.08f;  ///< Metres up and down.
    float _spin = 0;        ///< Degrees a second.
    float _sway = 0;        ///< Degrees to either side, for things with a face.
    engine::Vec3 _rest;
};

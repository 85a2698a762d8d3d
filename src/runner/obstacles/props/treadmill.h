#pragma once

#include "engine/render/model.h"

/// Scrolls a conveyor belt's surface while it runs.
class Treadmill final : public engine::Component {
public:
    static void Describe(engine::Fields<Treadmill>& fields);

    void Activate() { isActive = true; }
    void Deactive() { isActive = false; }

private:
    void BeforeFirstFrame() override { Scroll(); }
    void Update() override;
    void Scroll();

    engine::Ref<engine::Model> rend;
    // The belt's ends, between which the pattern repeats.
    engine::Ref<engine::Object> start;
    engine::Ref<engine::Object> end;
    float speed = 6;  ///< In repeats of the pattern a second.
    bool isActive = false;
    float t = 0;
};

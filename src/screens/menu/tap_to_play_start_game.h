#pragma once

#include "engine/engine.h"
#include "engine/ui/pointer_events.h"

class StartGameLogic;

/// The area that starts the run: as the finger comes down or, by a remote switch, as it lifts.
class TapToPlayStartGame : public engine::Component, public engine::IPressHandler {
public:
    static void Describe(engine::Fields<TapToPlayStartGame>& fields);

    /// Ignores the finger for a moment, so that the tap that led here doesn't start the run as well.
    void BlockInput();

    void PointerDown(const engine::PointerEvent& event) override;
    void PointerUp(const engine::PointerEvent& event) override;

private:
    void Enabled() override { BlockInput(); }
    void BeforeFirstFrame() override;
    void Update() override;
    void StartIfReady();

    engine::Ref<StartGameLogic> _startGameLogic;
    float _durationTime = 0.3f;

    bool isClick = false;
    bool isBlock = true;
    float _time = 0;  ///< When the block began.
};

#pragma once

#include "engine/engine.h"

class AssGrowUI;
class BeamLogic;
class PlayerHandler;
class TrolleyPositionPanel;

/// The screen of the run: shows each gauge while its part of the level lasts.
class GamePlayLogic : public engine::Component {
public:
    static void Describe(engine::Fields<GamePlayLogic>& fields);

private:
    void BeforeFirstFrame() override;
    void Disabled() override { _burgerPurple->SetActive(false); }

    void BeamStart(engine::Ref<PlayerHandler> player);
    void BeamStop();
    void TapStart();
    void TapStop() { _tapGrowUI->SetActive(false); }
    void NotificationStart() { _burgerPurple->SetActive(true); }
    void FinishGame();

    engine::Ref<BeamLogic> _beamLogic;
    engine::Ref<TrolleyPositionPanel> _trolleyPanel;  ///< Unused.
    engine::Ref<AssGrowUI> _assGrowUI;
    engine::Ref<engine::Object> _tapGrowUI;     ///< The finish's tap phase.
    engine::Ref<engine::Object> _burgerPurple;  ///< Appears when a finish wall is hit.
};

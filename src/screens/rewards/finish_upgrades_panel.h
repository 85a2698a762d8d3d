/*
 * Declares a panel with two upgrade cards of which one can be taken at each opening. The rule for
 * showing it is static, so it can be asked before a panel exists. What must last between openings
 * is kept in the saves, not in these fields.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "screens/menu/upgrades.h"

/// After a multiplier finish: two levels of either upgrade, free the first time and for a video from then on.
class FinishUpgradesPanel : public engine::Component {
public:
    // The gap between offers once the last upgrade is no longer recent; until then the gap comes
    // from the saves.
    static constexpr int SHOW_NEXT_UPGRADE_LEVELS_COUNT_FREQUENTLY = 2;
    // Counted from the level of the last upgrade: a distance of 4 is still recent, 5 is not.
    static constexpr int NO_UPGRADE_LEVELS_REQUIRED_TO_RAISE_FREQUENCY = 5;
    static constexpr int FX_DELAY_AFTER_VIDEO = 600;  ///< Milliseconds.
    static constexpr const char* PUSH_TRIGGER_NAME = "Push";
    static constexpr const char* STOP_TRIGGER_NAME = "Stop";
    static constexpr const char* DamageUpgradeVideoPlacement = "skill_damage_upgrade_finish";
    static constexpr const char* DistanceUpgradeVideoPlacement = "skill_distance_upgrade_finish";

    static void Describe(engine::Fields<FinishUpgradesPanel>& fields);
    // Reads the saves and asks whether videos are ready, but records nothing; that happens when
    // the panel is enabled.
    static bool CanShowUpgradeOnFinish();

private:
    enum class Card { PushForce, Walls };

    void Enabled() override;
    void BeforeFirstFrame() override;
    void Choose(Card card);
    void Grant(Card card);
    engine::Routine CloseAfterEffect(Card card);
    void Close();

    engine::Ref<engine::Button> _closeButton;
    engine::LocalizedString _levelLocalized;
    engine::Ref<engine::CanvasGroup> _topCanvasGroup;
    // Seconds, unlike `_fxDelay`, and counted from the start of the card's effect.
    float _delayCloseForFx = 0;
    engine::Ref<engine::Text> _levelButtPushText;
    engine::Ref<engine::Button> _buttPushButton;
    engine::Ref<engine::Object> _buttPushAds;
    engine::Ref<engine::Object> _buttPushNoAds;
    engine::Ref<engine::Animator> _buttPushAnimator;
    engine::Ref<engine::Text> _levelWallBreakText;
    engine::Ref<engine::Button> _wallBreakButton;
    engine::Ref<engine::Object> _wallBreakAds;
    engine::Ref<engine::Object> _wallBreakNoAds;
    engine::Ref<engine::Animator> _wallBreakAnimator;

    // The time of the last video request. Presses that were turned down don't move it.
    double _lastVideoAttempt = 0;
    int _fxDelay = 0;  ///< Milliseconds.
};

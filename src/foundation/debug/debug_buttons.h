#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/audio/vibration_config.h"
#include "foundation/ui/button_click_handler.h"

namespace Shimrea {

/// A tester's button that changes one amount by `_amount`. It serves the button on its own object, or else the first
/// one among its children.
class AmountDebugButton : public engine::Component {
public:
    static void Describe(engine::Fields<AmountDebugButton>& fields);

    virtual void OnClick() = 0;

protected:
    int _amount = 0;

private:
    void BeforeFirstFrame() override;

    engine::Ref<engine::Button> _button;
};

/// Diamonds, which the gym grants on the first visit.
class AddDiamondCurrencyDebug : public AmountDebugButton {
public:
    void OnClick() override;
};

/// Gym energy; a negative amount takes some away.
class AddEnergyDebug : public AmountDebugButton {
public:
    void OnClick() override;
};

/// Arena points that the leaderboard has yet to take in.
class AddUnaccountedPointsDebug : public AmountDebugButton {
public:
    void OnClick() override;
};

/// Stands for the button that once provoked a stall; a click does nothing.
class GenerateAnrDebugButton : public ButtonClickHandler {
private:
    void ClickHandler() override {}
};

/// Base of the tester's components that exist only in a debug build: anywhere else they switch their object off.
class DebugOnly : public engine::Component {
protected:
    void BeforeFirstFrame() override;
};

/// Makes the girl one step bigger or smaller.
class AssSizeDebug : public DebugOnly {
public:
    static void Describe(engine::Fields<AssSizeDebug>& fields);

    void ResizeAss(bool isUp);
};

/// Names the level that is loaded.
class DebugLevel : public DebugOnly {
public:
    static void Describe(engine::Fields<DebugLevel>& fields);

private:
    void Enabled() override;

    engine::Ref<engine::Text> _textLevel;
};

/// Shows the next of the win dances.
class NextAnimationDebug : public DebugOnly {
public:
    static void Describe(engine::Fields<NextAnimationDebug>& fields);

    void OnClick();

private:
    int _maxAnimation = 0;
    /// The dancer. Her animator comes with her skin, so it is looked up below this object when she is to dance.
    engine::Ref<engine::Object> _animatorGirl;
};

/// Ends the level at once: the same one again, or one further on.
class RestartGameDebug : public DebugOnly {
public:
    static void Describe(engine::Fields<RestartGameDebug>& fields);

    void OnRestartClick();
    void OnNextLevelRestartClick(int value);

private:
    /// A skin on trial is first offered for keeps, as at the end of any level.
    void Restart();
};

class VibroDebug : public DebugOnly {
public:
    static void Describe(engine::Fields<VibroDebug>& fields);

    /// Vibrates `_countVibro` times, which the pattern's own rate limit may swallow.
    void PlayVibro();
    void PlayVibroDuration();

private:
    engine::Ref<VibrationConfig> _vibrationDebugConfig;
    int _countVibro = 1;
};

/// Wins the level with these coins, as the finish would.
class WinDebug : public DebugOnly {
public:
    static void Describe(engine::Fields<WinDebug>& fields);

    void WinGame(int coin);
};

}  // namespace Shimrea

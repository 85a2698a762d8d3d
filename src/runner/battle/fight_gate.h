#pragma once

#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/text/localization.h"
#include "runner/battle/blow.h"
#include "runner/battle/sweep.h"

class FightShimreaPanel;
class VibrationConfig;

namespace engine {
class Image;
class Text;
}  // namespace engine

/// What one sector of the power gauge is worth.
struct InfoLineGate {
    static void Describe(engine::Fields<InfoLineGate>& fields);

    engine::Ref<engine::Image> Image;  ///< Adds its colour to the dial's, so that black is unlit.
    float Damage = 0;                  ///< Percent of a boss's hit points; a factor in the gym.
    float Impact = 0;
    float PunchStraight = 0;
    float OtherDamage = 0;  ///< Further percent on the easy levels; a second factor in the gym.
    float Praise = 0;
    engine::LocalizedString Text;
};

/// The power gauge: a needle swings over sectors until a tap stops it. The sector blinks, then is reported.
class FightGate : public engine::Component {
public:
    static void Describe(engine::Fields<FightGate>& fields);

    /// Shows the gauge for a turn. The needle goes on from where it stopped.
    void OnShowMenu();
    void OnBonusGateMenu() { OnShowMenu(); }
    /// The tap. Further taps are ignored until the result is out.
    void OnClickStopArrow();
    void OnHide();
    /// In the gym: the player's base damage, which the shown number is a multiple of.
    void InitGate(float damageStaockplayer) { _damageStaockplayer = damageStaockplayer; }

    bool IsSwinging() const { return _corArrow.IsRunning(); }
    float GetArrowAngle() const { return DialAngle(*_rootArrow); }
    const std::vector<InfoLineGate>& Sectors() const { return InfoLine; }
    /// Empty over a stretch of the dial that has no record.
    const InfoLineGate* SectorUnderArrow() const;

    /// The result, 0.6 real seconds after the tap.
    engine::Event<const Blow&> OnStopGate;

private:
    void Enabled() override;
    void Disabled() override { _isLocked = false; }
    void BeforeFirstFrame() override;
    void Update() override;

    /// The first boundary that the needle is above.
    std::optional<std::size_t> BoundaryUnderArrow() const;
    void ShowNumber(const InfoLineGate& sector);
    int NumberOf(const InfoLineGate& sector) const;
    void PulseHint();
    Blow BlowOf(const InfoLineGate& sector) const;
    engine::Routine Swing();
    engine::Routine Conclude();
    void OnComleted();

    engine::Ref<engine::Object> _menuSubGame;  ///< The visible part.
    engine::Ref<engine::Object> _rootArrow;
    float _speed = 1;  ///< Crossings a second.
    float _boundsAngleArrow = 0;
    engine::Ref<engine::Text> _textCurrent;
    engine::Ref<engine::Object> _tapToChoiceText;               ///< Optional.
    bool _isMyltiplay = false;                                  ///< The number is shown as "x3".
    engine::Ref<VibrationConfig> _vibrationSelection;           ///< Optional.
    bool _isNotificatin = true;                                 ///< A stop makes the running girl grow.
    bool _isEasyLevel = true;                                   ///< The result may include the easy levels' bonus.
    engine::Ref<FightShimreaPanel> _fightMinigameShimreaPanel;  ///< Set in the gym, to count in factors.
    bool _showOnStart = true;
    std::vector<engine::Ref<engine::Object>> angleMarkers;  ///< Each sector's lower boundary, in descending angle.
    std::vector<InfoLineGate> InfoLine;

    std::vector<float> angles;
    Sweep _sweep;
    engine::RoutineHandle _corArrow;
    bool _isLocked = false;
    Blow _result;
    float _smoothScale = 1;
    float _damageStaockplayer = 0;
    std::optional<int> _prevDamage;
};

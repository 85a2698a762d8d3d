/*
 * Runs the power gauge from the moment it is shown to the report of a blow. Showing it starts a
 * routine that swings the needle, while Update shows the number of the sector under it and pulses
 * the hint. A tap stops the needle and starts Conclude, which turns that sector into a Blow,
 * blinks its image, raises the events and hides the gauge. _isLocked is held from the tap to the
 * report, so one turn gives one result. Sector lookups use the marker angles read when the
 * component is enabled.
 */
#include "runner/battle/fight_gate.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/vibration_config.h"
#include "foundation/events/game_events.h"
#include "foundation/saves/saves.h"
#include "foundation/settings/game_settings.h"
#include "foundation/startup/game_settings_manager.h"
#include "foundation/utils/utils_class.h"
#include "runner/battle/fight_shimrea_panel.h"

using namespace engine;

namespace {

// Dealt when the needle stops above a marker whose index has no entry in InfoLine.
constexpr float DAMAGE_WITHOUT_RECORD = 10;

// The hint swells as the needle nears the middle.
constexpr float HINT_SCALE_AT_MIDDLE = 1.2f;
// At this distance from the middle, to either side, the hint is back at scale 1.
constexpr float HINT_REST_ANGLE = 40;
constexpr float HINT_EAGERNESS = 20;
constexpr Vec3 HINT_SHAPE{1.2f, 1.1f, 1};

// The limit includes its own level: with a maximum of 5, a player with 4 completed levels still
// gets the bonus (5 >= 5), and one with 5 doesn't. Without a settings manager there is no bonus.
float EasyLevelBonus(const InfoLineGate& sector) {
    const auto settings = ShimraManager::GameSettingsManager::Instance();
    const bool isEasy = settings && settings->GameSettings()->MaxLevelEasyBoss() >= Saves::LevelComplete.Value() + 1;
    return isEasy ? sector.OtherDamage : 0;
}

}  // namespace

void InfoLineGate::Describe(Fields<InfoLineGate>& fields) {
    fields.Add("Image", &InfoLineGate::Image)
        .Add("Damage", &InfoLineGate::Damage)
        .Add("Impact", &InfoLineGate::Impact)
        .Add("PunchStraight", &InfoLineGate::PunchStraight)
        .Add("OtherDamage", &InfoLineGate::OtherDamage)
        .Add("Praise", &InfoLineGate::Praise)
        .Add("Text", &InfoLineGate::Text);
}

void FightGate::Describe(Fields<FightGate>& fields) {
    fields.Add("_menuSubGame", &FightGate::_menuSubGame)
        .Add("_rootArrow", &FightGate::_rootArrow)
        .Add("_speed", &FightGate::_speed)
        .Add("_boundsAngleArrow", &FightGate::_boundsAngleArrow)
        .Add("_textCurrent", &FightGate::_textCurrent)
        .Add("_tapToChoiceText", &FightGate::_tapToChoiceText)
        .Add("_isMyltiplay", &FightGate::_isMyltiplay)
        .Add("_vibrationSelection", &FightGate::_vibrationSelection)
        .Add("_isNotificatin", &FightGate::_isNotificatin)
        .Add("_isEasyLevel", &FightGate::_isEasyLevel)
        .Add("_fightMinigameShimreaPanel", &FightGate::_fightMinigameShimreaPanel)
        .Add("_showOnStart", &FightGate::_showOnStart)
        .Add("angleMarkers", &FightGate::angleMarkers)
        .Add("InfoLine", &FightGate::InfoLine)
        .Method("OnClickStopArrow", &FightGate::OnClickStopArrow);
}

void FightGate::OnShowMenu() {
    _menuSubGame->SetActive(true);
    // Stopping the previous routine first keeps two of them from driving the same needle.
    _corArrow.Stop();
    _corArrow = StartRoutine(Swing());
}

void FightGate::OnClickStopArrow() {
    // The needle must stand still before Conclude runs, since the blow is read from its angle
    // then.
    _corArrow.Stop();
    if (std::exchange(_isLocked, true)) return;
    if (_vibrationSelection) _vibrationSelection->Vibrate();
    AudioManager::PlayOneShot("CHOICE_OF_POWER");
    StartRoutine(Conclude());
}

void FightGate::OnHide() {
    _corArrow.Stop();
    _menuSubGame->SetActive(false);
    // Swing runs only while this is false, so a lock left on would end the next turn's swing at
    // once.
    _isLocked = false;
}

const InfoLineGate* FightGate::SectorUnderArrow() const {
    const auto index = BoundaryUnderArrow();
    return index && *index < InfoLine.size() ? &InfoLine[*index] : nullptr;
}

void FightGate::Enabled() {
    _isLocked = false;
    angles = DialAngles(angleMarkers);
}

void FightGate::BeforeFirstFrame() {
    if (_showOnStart) OnShowMenu();
}

void FightGate::Update() {
    if (!_menuSubGame->IsActive()) return;
    if (const InfoLineGate* sector = SectorUnderArrow()) ShowNumber(*sector);
    if (_tapToChoiceText) PulseHint();
}

// Relies on the angles being in descending order, so that the first one below the needle marks its
// sector. With boundaries at 30, 0 and -30, a needle at 10 gives index 1, one at exactly 0 gives
// index 2, and one at -40 gives nothing.
std::optional<std::size_t> FightGate::BoundaryUnderArrow() const {
    const float arrow = GetArrowAngle();
    for (std::size_t index = 0; index < angles.size(); ++index) {
        if (arrow > angles[index]) return index;
    }
    return std::nullopt;
}

void FightGate::ShowNumber(const InfoLineGate& sector) {
    const int number = NumberOf(sector);
    // Text and sound follow a change of number, not of sector: crossing into a neighbour worth the
    // same stays silent.
    if (std::exchange(_prevDamage, number) == number) return;
    AudioManager::PlayOneShot("WHEEL_OF_POWER");
    _textCurrent->SetText((_isMyltiplay ? "x" : "") + std::to_string(number));
}

// In the gym the number is base damage times both factors: 20 with 1.5 and 2 shows 60. Against a
// boss it is a share of the full hit points: 20.7 percent drops to 20, a bonus of 5 makes 25, and
// 200 hit points show 50. Without a battle screen the bare percent is shown.
int FightGate::NumberOf(const InfoLineGate& sector) const {
    if (_fightMinigameShimreaPanel) return TruncateToInt(_damageStaockplayer * sector.OtherDamage * sector.Damage);
    const auto screen = FightShimreaPanel::Instance();
    if (!screen) return TruncateToInt(sector.Damage);
    // The number promises the bonus even on a gauge that doesn't deal it.
    const float percent = EasyLevelBonus(sector) + std::trunc(sector.Damage);
    return TruncateToInt(static_cast<float>(screen->GetXpEnemy()) * (percent / 100));
}

void FightGate::PulseHint() {
    const float target =
        Shimrea::Utils::UtilsClass::Remap(std::abs(GetArrowAngle()), 0, HINT_REST_ANGLE, HINT_SCALE_AT_MIDDLE, 1);
    // Closes part of the remaining gap each frame: a fifth of it when the frame took 0.01 seconds.
    _smoothScale = Lerp(_smoothScale, target, Time::RealDelta() * HINT_EAGERNESS);
    _tapToChoiceText->SetLocalScale(HINT_SHAPE * _smoothScale);
}

Blow FightGate::BlowOf(const InfoLineGate& sector) const {
    // The gym's damage stays a bare factor here, because the battle multiplies it by the player's
    // base damage itself. Putting that base in as well would count it twice.
    const float damage = _fightMinigameShimreaPanel ? sector.Damage * sector.OtherDamage
                                                    : sector.Damage + (_isEasyLevel ? EasyLevelBonus(sector) : 0);
    return {damage, TruncateToInt(sector.Impact), TruncateToInt(sector.PunchStraight), TruncateToInt(sector.Praise),
            sector.Text.ToString()};
}

Routine FightGate::Swing() {
    while (!_isLocked) {
        _sweep.Swing(*_rootArrow, _boundsAngleArrow, _speed);
        co_await NextFrame{};
    }
}

Routine FightGate::Conclude() {
    Ref<Image> image;
    if (const InfoLineGate* sector = SectorUnderArrow()) {
        image = sector->Image;
        _result = BlowOf(*sector);
    } else if (BoundaryUnderArrow()) {
        // The remaining fields fall back to Blow's defaults, but the praise text of the previous
        // result is carried over.
        _result = {.damage = DAMAGE_WITHOUT_RECORD, .praiseText = _result.praiseText};
    }
    if (_isNotificatin) GameEvents::OnFinishBonusAssTap(_result.impact, _result.praise);
    // A sector without an image skips the blink, and its result is reported without that wait.
    if (image) co_await BlinkSector([image](bool lit) { image->SetColor(lit ? WHITE : BLACK); });
    OnComleted();
}

// Hiding comes last, so a listener that showed the gauge again from within OnStopGate would have
// it hidden straight away. The next turn has to be started later.
void FightGate::OnComleted() {
    _isLocked = false;
    GameEvents::OnFinishBonusTap();
    OnStopGate(_result);
    OnHide();
}

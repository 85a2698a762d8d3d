/*
 * Picks the badges for the gym's button from saves and settings. Init shows none for a locked gym;
 * otherwise Choose starts from the tutorial step, the bottle count and the bills, then passes its
 * result through WithTimeAway, which may change it for what is overdue. The second badge is set
 * only as half of the money and bottle pair. Everything is read afresh on each call, and nothing
 * is written back.
 */
#include "gym/location/location_notification.h"

#include <algorithm>

#include "foundation/saves/saves.h"
#include "foundation/saves/serializer.h"
#include "gym/location/location.h"
#include "gym/simulation/game_handle_meta.h"
#include "gym/tutorial_steps.h"

using namespace engine;
using Badge = LocationNotification::Badge;
using Badges = LocationNotification::Badges;

namespace {

constexpr std::string_view LOCATION_ID = "Location_02";
constexpr Badges MONEY_AND_BOTTLE{Badge::Money, Badge::Bottle};
constexpr int HIRE_OVERDUE_SECONDS = 500;
constexpr int TRAINING_OVERDUE_SECONDS = 30;
constexpr int LONG_AWAY_SECONDS = 301;
constexpr size_t ENTITIES_OF_A_BUSY_GYM = 4;

// TimeBuy counts minutes: with 10, a hire is overdue once more than 10 * 60 + 500 = 1100 seconds
// have passed since TimeBusy. Without a saved hire the answer is no.
bool IsHireLongOver(const Shimrea::MetaConfig& config) {
    const auto hire = Serializer::Load<AuPairData>(DATA_AUPAIR_SAVE);
    return hire && SecondsSince(hire->TimeBusy) > config.TimeBuy() * 60 + HIRE_OVERDUE_SECONDS;
}

bool IsTrainingLongOver(const Shimrea::MetaConfig& config) {
    const auto trainings = Serializer::Load<SaveFacilityDatas>(DATA_TRAINING_SAVE);
    // The minimum of an empty list is undefined, so a save without entries must leave here.
    if (!trainings || trainings->facilityDataList.empty()) return false;
    const WallTime earliest = std::ranges::min(trainings->facilityDataList, {}, &FacilityData::TimeBusy).TimeBusy;
    // The earliest start decides. If a training takes 60 seconds, one begun 90 seconds ago does
    // not count yet, but one begun 91 seconds ago does (31 > 30).
    return SecondsSince(earliest) - TrainingSeconds(config) > TRAINING_OVERDUE_SECONDS;
}

/// Adds a guess at what has happened since the player left.
Badges WithTimeAway(Badges badges, const Shimrea::MetaConfig& config) {
    if (IsHireLongOver(config)) return MONEY_AND_BOTTLE;
    const auto session = Serializer::Load<SessionData>(DATA_SESSION_END);
    if (!session) return badges;
    // Money replaces whatever Choose had put first; after a long absence with entities saved, it
    // grows into the pair below.
    if (IsTrainingLongOver(config)) badges.first = Badge::Money;

    const auto location = Serializer::Load<LocationSaveData>(LOCATION_ID);
    if (SecondsSince(session->TimeEnd) < LONG_AWAY_SECONDS || !location || location->Data.empty()) return badges;
    if (badges.first != Badge::None) return MONEY_AND_BOTTLE;
    if (location->Data.size() >= ENTITIES_OF_A_BUSY_GYM) badges.first = Badge::Money;
    return badges;
}

}  // namespace

void LocationNotification::Describe(Fields<LocationNotification>& fields) {
    fields.Add("_metaConfig", &LocationNotification::_metaConfig)
        .Add("_attention", &LocationNotification::_attention)
        .Add("_attentionTwo", &LocationNotification::_attentionTwo)
        .Add("_imageAttention", &LocationNotification::_imageAttention)
        .Add("_imageAttentionTwo", &LocationNotification::_imageAttentionTwo)
        .Add("_spriteRAttention", &LocationNotification::_spriteRAttention);
}

Badges LocationNotification::Choose(const Shimrea::MetaConfig& config) {
    const int step = Saves::BuildTutorialNew.Value();
    bool isOldConfig = false;
    const bool hasPlayedOn = Saves::LevelComplete.Value() > Saves::GetMetaLevel(isOldConfig);

    Badges badges;
    if (step >= GymStep::WALK && step <= GymStep::BUILD_MACHINE && hasPlayedOn) badges.first = Badge::Build;
    // Checked after Build, so a count of zero wins where both apply.
    if (step >= GymStep::FETCH_BOTTLES && config.BottleMachineStart() == 0) badges.first = Badge::Bottle;
    if (ToChekedMoney()) {
        // Bills turn any badge chosen so far, Build included, into the pair.
        if (badges.first != Badge::None || step == GymStep::PLAY_RUNNER) return MONEY_AND_BOTTLE;
        badges.first = Badge::Money;
    } else if (step == GymStep::PLAY_RUNNER) {
        badges.first = Badge::Bottle;
    }
    return WithTimeAway(badges, config);
}

bool LocationNotification::ToChekedMoney() {
    const auto bills = Serializer::Load<SaveDollarsDatas>(DATA_DOLLAR_SAVE);
    return bills && bills->DollarDataList.size() > 1;
}

void LocationNotification::Init(bool isLocked) {
    const auto show = [this](Badge badge, Object& holder, Image& image) {
        holder.SetActive(badge != Badge::None);
        // None is -1 and would become a huge index, so only a real badge looks up its icon. Build
        // needs a list of at least four.
        if (badge != Badge::None) image.SetSprite(_spriteRAttention.at(static_cast<size_t>(badge)));
    };
    const Badges badges = isLocked ? Badges{} : Choose(*_metaConfig);
    show(badges.first, *_attention, *_imageAttention);
    show(badges.second, *_attentionTwo, *_imageAttentionTwo);
}

float LocationNotification::GetSpeedTimeBusy() const {
    return TrainingSeconds(*_metaConfig);
}

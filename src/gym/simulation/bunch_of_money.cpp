/*
 * Drops a guest's payment as a bill onto the pile of one machine. Play asks the storage how full
 * the pile is, then makes a new bill or adds the income to one that lies there, and reports the
 * resting place back to the storage. Toss only animates the way there.
 */
#include "gym/simulation/bunch_of_money.h"

#include "engine/animation/tween.h"
#include "engine/render/model.h"
#include "gym/simulation/bunch_of_money_storage.h"
#include "gym/simulation/game_handle_meta.h"

using namespace engine;

namespace {

constexpr float FLIGHT_SECONDS = 0.5f;
constexpr float FLIGHT_HEIGHT = 2;
constexpr float TOSSED_SCALE = 1.2f;
/// A place this near the origin is taken for no place at all.
constexpr float LEAST_DISTANCE_FROM_ORIGIN = 0.6f;

void Toss(const Ref<Object>& bill, Vec3 place, Vec3 angles) {
    const auto spin = [] { return static_cast<float>(Random().Range(-360, 360)); };
    const float half = FLIGHT_SECONDS / 2;
    // The bill grows from nothing while it flies. Linear X and Z with a rise and a fall of 0.25
    // seconds each in Y make an arc that peaks 2 above its place.
    bill->SetLocalScale(Vec3(0));
    TweenPosition(bill, Axis::X, place.x, FLIGHT_SECONDS).WithEase(Ease::Linear);
    TweenPosition(bill, Axis::Z, place.z, FLIGHT_SECONDS).WithEase(Ease::Linear);
    TweenPosition(bill, Axis::Y, place.y + FLIGHT_HEIGHT, half).WithEase(Ease::OutCubic);
    TweenPosition(bill, Axis::Y, place.y, half).WithEase(Ease::InCubic).WithDelay(half);
    // Starts up to a full turn off on each axis but ends exactly on the given angles.
    TweenLocalEuler(bill, angles - Vec3{spin(), spin(), spin()}, angles, FLIGHT_SECONDS).WithEase(Ease::Linear);
    TweenScale(bill, Vec3(TOSSED_SCALE), FLIGHT_SECONDS);
}

}  // namespace

void BunchOfMoney::Describe(Fields<BunchOfMoney>& fields) {
    fields.Add("_hips", &BunchOfMoney::_hips)
        .Add("dollarsPrefab", &BunchOfMoney::dollarsPrefab)
        .Add("zone", &BunchOfMoney::zone)
        .Add("_id", &BunchOfMoney::_id);
}

void BunchOfMoney::BeforeFirstFrame() {
    if (const auto marker = zone->Get<Model>()) marker->SetEnabled(false);
}

void BunchOfMoney::Play(bool isFX) {
    const GameHandleMeta& root = *GameHandleMeta::Instance();
    BunchOfMoneyStorage& storage = *BunchOfMoneyStorage::Instance();
    const BunchOfMoneyInfo pile = storage.GetCountId(_id);
    // With a maximum of 20, a pile of 19 gets no more new bills; an old one is reused, so the pile
    // stops growing but no income is lost.
    const bool isFull = pile.Count >= root.MetaConfig()->MaxPackMoney() - 1;

    Ref<Dolars_FX> bill = isFull ? storage.GetDollar(_id) : nullptr;
    Vec3 place = pile.LastPostionMoney;
    Vec3 angles = ToEuler(pile.LastRotationMoney);
    // A new bill lands at random within the zone, as does a reused one whose stored place is too
    // near the origin.
    if (!bill || glm::length(place) < LEAST_DISTANCE_FROM_ORIGIN) {
        place = zone->ToWorld({Random().Range(-0.5f, 0.5f), 0, Random().Range(-0.5f, 0.5f)});
        angles = {0, Random().Range(0.0f, 360.0f), 0};
    }
    place.y = BunchOfMoneyStorage::BILL_HEIGHT;

    // Below the storage rather than the pile, which is scaled while its machine pops in.
    if (!bill) bill = Instantiate(dollarsPrefab, {storage.Owner(), _hips->Position(), Quat()});
    bill->ID = _id;
    bill->Income += TruncateToInt(root.GetIncomeLocation());

    // A reused bill may still be in flight, and its old tweens would pull against the new ones.
    Tween::KillAllOf(bill->Owner());
    if (isFX) {
        Toss(bill->Owner(), place, angles);
    } else {
        bill->Owner().SetPosition(place);
        bill->Owner().SetEuler(angles);
    }
    // Stores the final place, not the bill's current one, which is still at the start of the toss.
    storage.AddDollar(*bill, place, FromEuler(angles));
}

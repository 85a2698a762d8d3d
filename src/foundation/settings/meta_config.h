/*
 * Keeps the numbers that the gym, its upgrades, the battles, the assistant and the energy supply
 * work from. Nearly all access is through plain pairs that read or store one value as it is;
 * GetCurrentDamage and GetCurrentHealth are the two that combine values, bringing in the saved
 * upgrade level. Setters neither clamp nor compare, so whoever sets a minimum, a maximum or a cap
 * has to keep the set consistent. The defaults written on the members hold until something else is
 * stored.
 */
#pragma once

#include "engine/engine.h"

namespace Shimrea {

/// The tuning of the gym.
class MetaConfig : public engine::Asset {
public:
    // Static because it deals in pointers to members and needs no object; as a member it can name
    // the private fields.
    static void Describe(engine::Fields<MetaConfig>& fields);

    /// The hero's strength in a battle, with her upgrades.
    int GetCurrentDamage() const;
    // Uses the health fields and the saved health level by the same rule as damage. With a first
    // value of 100, a step of 25 and a cap of 180, level 4 gives 175 and level 5 onward gives 180.
    int GetCurrentHealth() const;

    int NumberGuestStart() const { return _numberGuestStart; }
    void SetNumberGuestStart(int value) { _numberGuestStart = value; }
    // Returns a reference into this object, unlike the getters around it, which return copies. It
    // must not outlive the asset, and a later set shows through it.
    const engine::Curve& PerSecondCheckNewGuest() const { return _perSecondCheckNewGuest; }
    // Taken by value and moved in, so a caller that passes a temporary can save a copy.
    void SetPerSecondCheckNewGuest(engine::Curve value) { _perSecondCheckNewGuest = std::move(value); }
    float PerSecondBreakGuest() const { return _perSecondBreakGuest; }
    void SetPerSecondBreakGuest(float value) { _perSecondBreakGuest = value; }
    float PerSecondDontGOkNewGuest() const { return _perSecondDontGOkNewGuest; }
    void SetPerSecondDontGOkNewGuest(float value) { _perSecondDontGOkNewGuest = value; }
    float WaitingTakeAwayBottle() const { return _waitingTakeAwayBottle; }
    void SetWaitingTakeAwayBottle(float value) { _waitingTakeAwayBottle = value; }
    // By default the range from this to the maximum, 0.1 to 1, lies below the wait of 3 held in
    // WaitingTakeAwayBottle; nothing in this class ties the three together.
    float WaitingTakeAwayBottleMin() const { return _waitingTakeAwayBottleMin; }
    void SetWaitingTakeAwayBottleMin(float value) { _waitingTakeAwayBottleMin = value; }
    float WaitingTakeAwayBottleMax() const { return _waitingTakeAwayBottleMax; }
    void SetWaitingTakeAwayBottleMax(float value) { _waitingTakeAwayBottleMax = value; }
    float PercentSmileGuest() const { return _percentSmileGuest; }
    void SetPercentSmileGuest(float value) { _percentSmileGuest = value; }
    float WaterMachinePercentFullAuPair() const { return _waterMachinePercentFullAuPair; }
    void SetWaterMachinePercentFullAuPair(float value) { _waterMachinePercentFullAuPair = value; }
    // Both numbers travel together in a copy; to change one, read the pair, alter it and store it
    // again.
    engine::Vec2 TimeLoadEndGuest() const { return _timeLoadEndGuest; }
    void SetTimeLoadEndGuest(engine::Vec2 value) { _timeLoadEndGuest = value; }
    float PercentWorkStay() const { return _percentWorkStay; }
    void SetPercentWorkStay(float value) { _percentWorkStay = value; }
    float PerSecondAfterTakeBottle() const { return _perSecondAfterTakeBottle; }
    void SetPerSecondAfterTakeBottle(float value) { _perSecondAfterTakeBottle = value; }
    float PerSecondQueueAfterReocateBottle() const { return _perSecondQueueAfterReocateBottle; }
    void SetPerSecondQueueAfterReocateBottle(float value) { _perSecondQueueAfterReocateBottle = value; }
    float PerSecondQueueRelocateBottle() const { return _perSecondQueueRelocateBottle; }
    void SetPerSecondQueueRelocateBottle(float value) { _perSecondQueueRelocateBottle = value; }
    float PerSecondQueueRelocate() const { return _perSecondQueueRelocate; }
    void SetPerSecondQueueRelocate(float value) { _perSecondQueueRelocate = value; }
    float MoneyCompleted() const { return _moneyCompleted; }
    void SetMoneyCompleted(float value) { _moneyCompleted = value; }
    // A training's length lies between this and TimeMaxBusy, 50 seconds to 5 minutes by default,
    // so this one must stay the smaller.
    float TimeMinBusy() const { return _timeMinBusy; }
    void SetTimeMinBusy(float value) { _timeMinBusy = value; }
    float TimeMaxBusy() const { return _timeMaxBusy; }
    void SetTimeMaxBusy(float value) { _timeMaxBusy = value; }

    // Does not include the cooler upgrade, whose values are kept apart as whole numbers.
    float BottleMachineMax() const { return _bottleMachineMax; }
    void SetBottleMachineMax(float value) { _bottleMachineMax = value; }
    // Play state rather than fixed tuning: it is written during play, so do not read it as the
    // starting amount that its name suggests. BottleMachineDefault holds that.
    float BottleMachineStart() const { return _bottleMachineStart; }
    void SetBottleMachineStart(float value) { _bottleMachineStart = value; }
    float BottleMachineDefault() const { return _bottleMachineDefault; }
    void SetBottleMachineDefault(float value) { _bottleMachineDefault = value; }

    // Like the other plain upgrade accessors, these give the raw tuning; no saved level is
    // applied.
    float IncomePercent() const { return _incomePercent; }
    void SetIncomePercent(float value) { _incomePercent = value; }
    float IncomePercentMax() const { return _incomePercentMax; }
    void SetIncomePercentMax(float value) { _incomePercentMax = value; }
    float CoefIncomePercent() const { return _coefIncomePercent; }
    void SetCoefIncomePercent(float value) { _coefIncomePercent = value; }
    float IncomeStartBuy() const { return _incomeStartBuy; }
    void SetIncomeStartBuy(float value) { _incomeStartBuy = value; }
    float CoefIncomeBuy() const { return _coefIncomeBuy; }
    void SetCoefIncomeBuy(float value) { _coefIncomeBuy = value; }

    float SpeedTrainingPercent() const { return _speedTrainingPercent; }
    void SetSpeedTrainingPercent(float value) { _speedTrainingPercent = value; }
    float SpeedTrainingPercentMax() const { return _speedTrainingPercentMax; }
    void SetSpeedTrainingPercentMax(float value) { _speedTrainingPercentMax = value; }
    float CoefSpeedTrainingPercent() const { return _coefSpeedTrainingPercent; }
    void SetCoefSpeedTrainingPercent(float value) { _coefSpeedTrainingPercent = value; }
    float SpeedStartBuy() const { return _speedStartBuy; }
    void SetSpeedStartBuy(float value) { _speedStartBuy = value; }
    float CoefSpeedBuy() const { return _coefSpeedBuy; }
    void SetCoefSpeedBuy(float value) { _coefSpeedBuy = value; }

    int CoolerCapacityCount() const { return _coolerCapacityCount; }
    void SetCoolerCapacityCount(int value) { _coolerCapacityCount = value; }
    int CoolerCapacityCountMax() const { return _coolerCapacityCountMax; }
    void SetCoolerCapacityCountMax(int value) { _coolerCapacityCountMax = value; }
    int CoefCoolerCapacityCount() const { return _coefCoolerCapacityCount; }
    void SetCoefCoolerCapacityCount(int value) { _coefCoolerCapacityCount = value; }
    int CoolerCapacityStartBuy() const { return _coolerCapacityStartBuy; }
    void SetCoolerCapacityStartBuy(int value) { _coolerCapacityStartBuy = value; }
    // A float, although the first price is an int, so a price worked out from both is a float and
    // has to be converted before it can be kept as an int.
    float CoefCoolerBuy() const { return _coefCoolerBuy; }
    void SetCoefCoolerBuy(float value) { _coefCoolerBuy = value; }

    int BottleSizeCount() const { return _bottleSizeCount; }
    void SetBottleSizeCount(int value) { _bottleSizeCount = value; }
    int BottleSizeCountMax() const { return _bottleSizeCountMax; }
    void SetBottleSizeCountMax(int value) { _bottleSizeCountMax = value; }
    int CoefbottleSizeCount() const { return _coefbottleSizeCount; }
    void SetCoefbottleSizeCount(int value) { _coefbottleSizeCount = value; }
    int BottleSizeStartBuy() const { return _bottleSizeStartBuy; }
    void SetBottleSizeStartBuy(int value) { _bottleSizeStartBuy = value; }
    float CoefbottleSizeCountBuy() const { return _coefbottleSizeCountBuy; }
    void SetCoefbottleSizeCountBuy(float value) { _coefbottleSizeCountBuy = value; }

    // The value at level 1, before rounding. For the strength in a battle call GetCurrentDamage.
    float Damage() const { return _damage; }
    void SetDamage(float value) { _damage = value; }
    // Caps GetCurrentDamage, not Damage: a first value above it is still returned by Damage as
    // stored.
    float DamageMax() const { return _damageMax; }
    void SetDamageMax(float value) { _damageMax = value; }
    // Added once for each level past the first. With a step of 0.4 from 10, levels 1 to 3 all give
    // 10 and level 4 gives 11, so a small step can leave a level without effect.
    float CoefDamage() const { return _coefDamage; }
    void SetCoefDamage(float value) { _coefDamage = value; }
    // The two price values do not enter GetCurrentDamage.
    float DamageStartBuy() const { return _damageStartBuy; }
    void SetDamageStartBuy(float value) { _damageStartBuy = value; }
    float CoefDamageBuy() const { return _coefDamageBuy; }
    void SetCoefDamageBuy(float value) { _coefDamageBuy = value; }

    // Raw as well; GetCurrentHealth applies the level, the cap and the rounding.
    float Health() const { return _health; }
    void SetHealth(float value) { _health = value; }
    float HealthMax() const { return _healthMax; }
    void SetHealthMax(float value) { _healthMax = value; }
    float CoefHealth() const { return _coefHealth; }
    void SetCoefHealth(float value) { _coefHealth = value; }
    float HealthStartBuy() const { return _healthStartBuy; }
    void SetHealthStartBuy(float value) { _healthStartBuy = value; }
    float CoefHealthBuy() const { return _coefHealthBuy; }
    void SetCoefHealthBuy(float value) { _coefHealthBuy = value; }

    // Opponents' values are stored apart from the hero's, so her upgrades do not alter them.
    float HealthEnemyBattle() const { return _healthEnemyBattle; }
    void SetHealthEnemyBattle(float value) { _healthEnemyBattle = value; }
    float DamageEnemyBattle() const { return _damageEnemyBattle; }
    void SetDamageEnemyBattle(float value) { _damageEnemyBattle = value; }
    float UpDamageEnemyBattle() const { return _upDamageEnemyBattle; }
    void SetUpDamageEnemyBattle(float value) { _upDamageEnemyBattle = value; }
    float UpHealthEnemyBattle() const { return _upHealthEnemyBattle; }
    void SetUpHealthEnemyBattle(float value) { _upHealthEnemyBattle = value; }
    float PercentEasy() const { return _percentEasy; }
    void SetPercentEasy(float value) { _percentEasy = value; }
    float PercentMedium() const { return _percentMedium; }
    void SetPercentMedium(float value) { _percentMedium = value; }
    float PercentHard() const { return _percentHard; }
    void SetPercentHard(float value) { _percentHard = value; }

    float AuPairWaitingTakeAwayBottle() const { return _auPairWaitingTakeAwayBottle; }
    void SetAuPairWaitingTakeAwayBottle(float value) { _auPairWaitingTakeAwayBottle = value; }
    int AuPairBottleSizeCount() const { return _auPairBottleSizeCount; }
    void SetAuPairBottleSizeCount(int value) { _auPairBottleSizeCount = value; }
    int TimeBuy() const { return _timeBuy; }
    void SetTimeBuy(int value) { _timeBuy = value; }
    int HowMuchBuyDiamond() const { return _howMuchBuyDiamond; }
    void SetHowMuchBuyDiamond(int value) { _howMuchBuyDiamond = value; }
    int HowMuchBuyDiamondUp() const { return _howMuchBuyDiamondUp; }
    void SetHowMuchBuyDiamondUp(int value) { _howMuchBuyDiamondUp = value; }

    int MaxPackMoney() const { return _maxPackMoney; }
    void SetMaxPackMoney(int value) { _maxPackMoney = value; }
    int MaxEnergy() const { return _maxEnergy; }
    void SetMaxEnergy(int value) { _maxEnergy = value; }
    int EnergyPlay() const { return _energyPlay; }
    void SetEnergyPlay(int value) { _energyPlay = value; }
    // A larger number means slower recovery, since it is seconds per point and not points per
    // second.
    int EnergyPerSecond() const { return _energyPerSecond; }
    void SetEnergyPerSecond(int value) { _energyPerSecond = value; }
    int DiamondStart() const { return _diamondStart; }
    void SetDiamondStart(int value) { _diamondStart = value; }

    // This and MetaMoney are plain switches; setting one leaves the other alone.
    bool MetaRotation() const { return _metaRotation; }
    void SetMetaRotation(bool value) { _metaRotation = value; }
    bool MetaMoney() const { return _metaMoney; }
    void SetMetaMoney(bool value) { _metaMoney = value; }

private:
    // Guests. Times are in seconds.
    int _numberGuestStart = 0;  ///< Already queueing when the gym opens.
    /// The gap between arrivals, over the number of guests.
    engine::Curve _perSecondCheckNewGuest;
    /// The length of each spell of guests coming, and of none coming.
    float _perSecondBreakGuest = 30;
    float _perSecondDontGOkNewGuest = 25;  ///< Unused.
    float _waitingTakeAwayBottle = 3;      ///< A guest's wait at the cooler.
    float _waitingTakeAwayBottleMin = 0.1f;
    float _waitingTakeAwayBottleMax = 1;
    /// The chance that a guest leaves a machine smiling.
    float _percentSmileGuest = 40;
    /// The assistant refills a cooler below this.
    float _waterMachinePercentFullAuPair = 90;
    /// Training left to a guest whose time ran out while the player was away.
    engine::Vec2 _timeLoadEndGuest{3, 8};
    /// The share of machines on which such guests stay.
    float _percentWorkStay = 60;
    // The pauses are tuned separately: 3 seconds here after a bottle is taken, 0.5 between guests
    // in the bottle queue, and 0.7 for the main queue.
    float _perSecondAfterTakeBottle = 3;             ///< Before the queue moves up.
    float _perSecondQueueAfterReocateBottle = 2.2f;  ///< Unused.
    /// Between two guests stepping up in the bottle queue.
    float _perSecondQueueRelocateBottle = 0.5f;
    float _perSecondQueueRelocate = 0.7f;  ///< Before the main queue steps up.
    float _moneyCompleted = 15;            ///< What a training pays before upgrades.
    float _timeMinBusy = 50;               ///< The shortest training.
    float _timeMaxBusy = 300;              ///< The longest training.

    // The cooler.
    float _bottleMachineMax = 20;  ///< Its capacity before upgrades.
    /// The bottles in it now; written during play.
    float _bottleMachineStart = 2;
    // Distinct from the 2 above, which gives way to whatever play writes; by default both are well
    // under the capacity of 20.
    float _bottleMachineDefault = 3;  ///< The bottles in it on the first visit.

    // The six upgrades. Each has a first value, a cap, a step per level, a first price and a step in price.
    float _incomePercent = 0;
    float _incomePercentMax = 0;
    float _coefIncomePercent = 0;
    float _incomeStartBuy = 0;
    float _coefIncomeBuy = 0;

    float _speedTrainingPercent = 0;
    float _speedTrainingPercentMax = 0;
    float _coefSpeedTrainingPercent = 0;
    float _speedStartBuy = 0;
    float _coefSpeedBuy = 0;

    // This group and the next use whole numbers for the first value, cap, step and first price;
    // the step in price stays a float.
    int _coolerCapacityCount = 0;
    int _coolerCapacityCountMax = 0;
    int _coefCoolerCapacityCount = 0;
    int _coolerCapacityStartBuy = 0;
    float _coefCoolerBuy = 0;

    int _bottleSizeCount = 0;
    int _bottleSizeCountMax = 0;
    int _coefbottleSizeCount = 0;
    int _bottleSizeStartBuy = 0;
    float _coefbottleSizeCountBuy = 0;

    // This and the next two are what GetCurrentDamage reads, and the defaults give 0 at every
    // level.
    float _damage = 0;
    // Must be set along with the first value: left at 0, it holds a damage of 10 down to 0.
    float _damageMax = 0;
    float _coefDamage = 0;
    float _damageStartBuy = 0;
    float _coefDamageBuy = 0;

    float _health = 0;
    // As with damage, a cap left at 0 would bring GetCurrentHealth to 0 from a positive first
    // value.
    float _healthMax = 0;
    // The cap is met at the level where the steps add up to the gap between first value and cap:
    // 100 to 180 by 20 takes four steps, so level 5.
    float _coefHealth = 0;
    float _healthStartBuy = 0;
    float _coefHealthBuy = 0;

    // Battle opponents.
    float _healthEnemyBattle = 0;
    float _damageEnemyBattle = 0;
    float _upDamageEnemyBattle = 0;
    float _upHealthEnemyBattle = 0;
    float _percentEasy = 0;    ///< Unused.
    float _percentMedium = 0;  ///< The chance of a medium opponent.
    float _percentHard = 0;    ///< The chance of a hard one.

    // The assistant.
    float _auPairWaitingTakeAwayBottle = 0;
    int _auPairBottleSizeCount = 0;
    int _timeBuy = 0;               ///< The length of one hire.
    int _howMuchBuyDiamond = 100;   ///< Unused.
    int _howMuchBuyDiamondUp = 10;  ///< Unused.

    // Money and energy.
    int _maxPackMoney = 3;  ///< Bundles shown on one pile.
    // With the defaults, a supply that starts at 0 takes 100 times 50 seconds, 5000 in all, to
    // fill.
    int _maxEnergy = 100;
    int _energyPlay = 4;        ///< Unused.
    int _energyPerSecond = 50;  ///< Seconds for each point of energy regained.
    int _diamondStart = 30;     ///< Granted on the first visit.

    // Switched from the debug camera panel.
    bool _metaRotation = false;  ///< The isometric view.
    bool _metaMoney = false;     ///< The other way of showing money.
};

}  // namespace Shimrea

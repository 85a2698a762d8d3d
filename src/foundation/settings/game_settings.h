#pragma once

#include "engine/engine.h"

/// The runner's rewards and prices, the pacing of its offers, and the finish floor.
class GameSettings : public engine::Asset {
public:
    static void Describe(engine::Fields<GameSettings>& fields);

    float GiftProgressDelta() const { return _giftProgressDelta; }
    void SetGiftProgressDelta(float value) { _giftProgressDelta = value; }
    float GiftProgressDeltaFirst() const { return _giftProgressDeltaFirst; }
    void SetGiftProgressDeltaFirst(float value) { _giftProgressDeltaFirst = value; }
    int MaxLevelEasyBoss() const { return _maxLevelEasyBoss; }
    void SetMaxLevelEasyBoss(int value) { _maxLevelEasyBoss = value; }
    int AdsWatchLevel() const { return _adsWatchLevel; }
    void SetAdsWatchLevel(int value) { _adsWatchLevel = value; }

    int BaseCoinFinish() const { return _baseCoinFinish; }
    void SetBaseCoinFinish(int value) { _baseCoinFinish = value; }
    int DefaultBossCoin() const { return _defaultBossCoin; }
    void SetDefaultBossCoin(int value) { _defaultBossCoin = value; }
    float CoeffBoss() const { return _coeffBoss; }
    void SetCoeffBoss(float value) { _coeffBoss = value; }
    int StartCostUpgrade() const { return _startCostUpgrade; }
    void SetStartCostUpgrade(int value) { _startCostUpgrade = value; }
    int CoeffUpgradeCost() const { return _coeffUpgradeCost; }
    void SetCoeffUpgradeCost(int value) { _coeffUpgradeCost = value; }
    int StartSecondCostUpgrade() const { return _startSecondCostUpgrade; }
    void SetStartSecondCostUpgrade(int value) { _startSecondCostUpgrade = value; }
    int CoeffSecondUpgradeCost() const { return _coeffSecondUpgradeCost; }
    void SetCoeffSecondUpgradeCost(int value) { _coeffSecondUpgradeCost = value; }
    float PumpingPercentage() const { return _pumpingPercentage; }
    void SetPumpingPercentage(float value) { _pumpingPercentage = value; }

    const std::vector<engine::Vec2>& CoeffAssFinishLevel() const { return _coeffAssFinishLevel; }
    void SetCoeffAssFinishLevel(std::vector<engine::Vec2> value) { _coeffAssFinishLevel = std::move(value); }
    int ChangePalitraEachLevels() const { return _changePalitraEachLevels; }
    void SetChangePalitraEachLevels(int value) { _changePalitraEachLevels = value; }
    int NumberLevelRateUs() const { return _numberLevelRateUs; }
    void SetNumberLevelRateUs(int value) { _numberLevelRateUs = value; }

    int DefaultUnlockWell() const { return _defaultUnlockWell; }
    void SetDefaultUnlockWell(int value) { _defaultUnlockWell = value; }
    int ThroughTheAmount() const { return _throughTheAmount; }
    void SetThroughTheAmount(int value) { _throughTheAmount = value; }
    int MaxSectorFinish() const { return _maxSectorFinish; }
    void SetMaxSectorFinish(int value) { _maxSectorFinish = value; }
    int MaxSectorVisible() const { return _maxSectorVisible; }
    void SetMaxSectorVisible(int value) { _maxSectorVisible = value; }
    float StepFinishSector() const { return _stepFinishSector; }
    void SetStepFinishSector(float value) { _stepFinishSector = value; }
    int SectorFinishUp() const { return _sectorFinishUp; }
    void SetSectorFinishUp(int value) { _sectorFinishUp = value; }
    int CountViewWell() const { return _countViewWell; }
    void SetCountViewWell(int value) { _countViewWell = value; }

    int NumberLevelPrize() const { return _numberLevelPrize; }
    void SetNumberLevelPrize(int value) { _numberLevelPrize = value; }
    int ThrowLevelPrize() const { return _throwLevelPrize; }
    void SetThrowLevelPrize(int value) { _throwLevelPrize = value; }
    /// Whether winning the level with this number opens the chests. A gap of 0 gives no repeats.
    bool IsPrizeLevel(int level) const;
    int LevelOpenTrySkin() const { return _levelOpenTrySkin; }
    void SetLevelOpenTrySkin(int value) { _levelOpenTrySkin = value; }
    int NoChangeSkinLevel() const { return _noChangeSkinLevel; }
    void SetNoChangeSkinLevel(int value) { _noChangeSkinLevel = value; }
    int ThrowlevelTry() const { return _throwlevelTry; }
    void SetThrowlevelTry(int value) { _throwlevelTry = value; }

private:
    // Pacing. The gift and ad values are overwritten from remote values whenever the game scene starts.
    float _giftProgressDelta = 0;           ///< Percent of the gift bar for each level.
    float _giftProgressDeltaFirst = 17.5f;  ///< The same until the first gift.
    int _maxLevelEasyBoss = 0;              ///< Up to this level the aim gauge deals extra damage.
    int _adsWatchLevel = 0;                 ///< Completed levels before the first interstitial.

    // Coins.
    int _baseCoinFinish = 50;          ///< Added to every multiplier finish.
    int _defaultBossCoin = 100;        ///< Paid for a boss win.
    float _coeffBoss = 0.2f;           ///< Added for each boss beaten so far.
    int _startCostUpgrade = 0;         ///< The first push-force upgrade.
    int _coeffUpgradeCost = 0;         ///< Added for each further one.
    int _startSecondCostUpgrade = 0;   ///< The first finish-wall upgrade.
    int _coeffSecondUpgradeCost = 0;   ///< Added for each further one.
    float _pumpingPercentage = 0.05f;  ///< Unused.

    // Progress.
    /// The range of the finish enemies' size change, by push-force level.
    std::vector<engine::Vec2> _coeffAssFinishLevel;
    int _changePalitraEachLevels = 6;
    int _numberLevelRateUs = 4;  ///< Completed levels at which the player is asked for a rating.

    // The finish floor.
    int _defaultUnlockWell = 5;  ///< The sector of the first wall, before upgrades.
    int _throughTheAmount = 3;   ///< Sectors from one wall to the next.
    int _maxSectorFinish = 350;
    int _maxSectorVisible = 120;     ///< Sectors built.
    float _stepFinishSector = 0.2f;  ///< The multiplier gained with each sector.
    int _sectorFinishUp = 26;
    float _stepFinishSectorUp = 0.4f;  ///< Unused.
    int _countViewWell = 5;            ///< Walls placed at most.

    // Offers. A gap of 0 means never again, and -1 on every level.
    int _numberLevelPrize = 8;   ///< The first prize level.
    int _throwLevelPrize = 6;    ///< The gap between prize levels.
    int _levelOpenTrySkin = 2;   ///< The first level with a skin to try.
    int _noChangeSkinLevel = 3;  ///< Wins needed since the last such offer.
    int _throwlevelTry = 3;      ///< The gap between such offers.
};

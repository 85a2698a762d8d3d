#pragma once

#include <string>
#include <vector>

#include "gym/location/builnding.h"
#include "gym/location/location.h"

class BunchOfMoney;
class VibrationConfig;

/// The kinds of training. Each name is a trigger of the guests' animator.
NAMED_ENUM(AnimationPlayTraining, Bike, BarbellTrainer, Boxing, Dumbell, Barbell, ExerciseBike, BarrelVertical,
           Trampoline, Treadmill, PowerSimulator, PowerSimulator_02, PowerSimulator_04, PowerSimulator_03, MonkeyBars);

/// Something to build in the gym: a zone to unlock, or a machine, which then trains one guest at a time. It offers
/// itself when the avatar steps into its trigger. It works while inactive too, as the machines of a closed zone are.
class BuildingComponent : public AvatarZone {
public:
    static void Describe(engine::Fields<BuildingComponent>& fields);

    /// A zone's place in the order of opening; for a machine, the key of its pile of money.
    int Id() const { return _id; }
    const std::string& Name() const { return _name; }
    AnimationPlayTraining AnimationName() const { return _animationName; }
    bool IsZone() const { return _isZone; }
    /// The zone or the machine of the first visit, which is always affordable.
    bool IsTutorialBuild() const { return _isTutorialBuild; }
    /// Where the guest trains.
    const engine::Ref<engine::Object>& GuestBuilding() const { return _guestBuilding; }
    const engine::Ref<engine::Object>& LockBuildingZone() const { return _lockBuilding; }
    const engine::Ref<engine::Object>& UnlockBuilding() const { return _unlockBuilding; }
    engine::Ref<::Builnding> Builnding() const;
    bool IsBuilt() const { return Builnding() && Builnding()->IsBuilt(); }

    /// Puts it up for sale, unless it is built.
    void Active(int levelCost, int levelOpen, float timeBusy, float moneyAdd, TypeCurrency typeCurrency);
    /// It has just been bought.
    void Build();
    /// It was bought on an earlier visit.
    void Completed();
    /// In every building whose object's name contains `entityObject`, hides the parts named `nameHide`, or all of it.
    void HideObject(std::string_view entityObject, std::string_view nameHide) const;
    void Hide() { Builnding()->state = ::Builnding::State::Inactive; }
    void OnDisableTutorialBuild();

    void SetGuest();
    void UpdateProgressBuilding(float currentTimeTraining);
    /// Whole seconds of the running training.
    int GetTimeBusyNow() const;
    /// The guest has finished, and leaves her money.
    void ClearGuest(bool isFX);
    /// The pay of a training that took place while the player was away.
    void AddedMoney();
    /// Plays the effect of money being taken.
    void GetMoney();

    /// A machine has been bought. Zones don't raise it.
    engine::Event<> OnBuildingBuildComplete;

private:
    void BeforeFirstFrame() override;
    void AvatarEntered(PlayerMetaController& avatar) override;
    void AvatarLeft(PlayerMetaController& avatar) override;

    void StartListening();
    void BuildTutorial_OnChanged(int step);
    void PointAtTutorialMachine();
    /// Moves the tutorial on if it was waiting for this building, and says whether it was.
    bool AdvanceTutorial(bool isBought) const;
    void CompletedBuild();
    void ShowAsBuilt(::Builnding::State state);
    void SetTriggerEnabled(bool enabled) const;
    void SetTraining(bool isTraining);
    void LeaveMoney(bool isFX) const;

    // The look of the site, in building_site.cpp.
    void ShowPrice();
    void LockBuilding();
    void ShowLocked();
    bool IsLevelReached() const;
    bool IsCloseZoneBuild() const;
    bool IsCloseZoneBuildAddHammer() const;
    void DollarCurrency_OnChanged(int balance);

    using Objects = std::vector<engine::Ref<engine::Object>>;

    int _id = 0;
    std::string _name;
    AnimationPlayTraining _animationName = AnimationPlayTraining::Bike;
    bool _isTutorialBuild = false;
    bool _isZone = false;
    std::vector<engine::Ref<BuildingComponent>> _cloneBuilding;  ///< The zones that open one after another.

    // Every part below is optional.
    engine::Ref<engine::Object> _lockBuilding;  ///< Without it the building never locks.
    engine::Ref<engine::Object> _unlockBuilding;
    Objects _lines;
    Objects _disableObject;  ///< Hidden once it is built.
    Objects _activeObject;   ///< Shown once it is built.
    engine::Ref<engine::Object> _worldTutorial;
    engine::Ref<engine::Object> _activeQuad;            ///< The floor's mark when it is affordable,
    engine::Ref<engine::Object> _deactiveQuad;          ///< when it is too dear,
    engine::Ref<engine::Object> _deactiveQuadTutorial;  ///< and when it is locked.
    engine::Ref<engine::Text> _textBuild;
    engine::Ref<engine::Text> _textBuildGrey;
    engine::Ref<engine::Text> _textBuildDeactive;
    engine::Ref<engine::Text> _textBuildZone;
    engine::Ref<engine::Text> _textBuildOpen;                ///< The level that unlocks it; the others show its price.
    std::vector<engine::Ref<engine::TextStyle>> _fontAsset;  ///< Affordable, too dear.
    std::vector<engine::Ref<engine::Sprite>> _coinSprite;    ///< Affordable, too dear.
    engine::Ref<engine::Image> _hammerImage;
    engine::Ref<engine::Image> _coinSpriteRenderer;
    engine::Ref<VibrationConfig> _vibrationConfigComplete;

    engine::Ref<engine::Object> _guestBuilding;
    Objects _disableObjectTraining;
    engine::Ref<BunchOfMoney> _packMoney;
    engine::Ref<WorldBuildingUI> _worldTrainingProgressBar;
    engine::Ref<engine::Particles> _guestClearTrainerPartical;

    mutable engine::Ref<::Builnding> _builnding;
    int _levelCost = 0;
    int _levelOpen = 0;
    int _currentTime = 0;
    TypeCurrency _typeCurrency = TypeCurrency::Coin;
    bool _isListening = false;
};

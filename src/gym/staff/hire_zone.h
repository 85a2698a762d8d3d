#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gym/staff/avatar_zone.h"

class RewardedAdsAbilityControl;

/// The offer to hire the assistant, which slides in while the avatar stands before her.
class BuyAssistancePanel : public engine::Component {
public:
    static void Describe(engine::Fields<BuyAssistancePanel>& fields);

    engine::Button& BtnHireNow() const { return *_btnHireNow; }
    /// "None" at first, then "Show" or "Hide".
    const std::string& CurretnState() const { return curretnState; }

    void OpenPanel();
    void ClosePanel();
    void SetTime(std::string text) { _textTime->SetText(std::move(text)); }

private:
    void Slide(const std::string& state);

    engine::Ref<engine::Animator> _assistanceAnimator;
    engine::Ref<engine::Text> _textTime;
    engine::Ref<engine::Button> _btnHireNow;
    engine::Ref<RewardedAdsAbilityControl> _rewardedAdsAbilityControl;
    std::string curretnState = "None";
};

/// Shows one look until the free hire has been used, and another from then on.
class FirstFreeAssistance : public engine::Component {
public:
    static constexpr int FREE_PURCHASES = 1;

    static void Describe(engine::Fields<FirstFreeAssistance>& fields);
    static bool IsFree(int hires) { return hires < FREE_PURCHASES; }

    void UpdateVisualState(bool isFree);

private:
    void Enabled() override;
    void Disabled() override;

    void OnChangeBuyAssistance(int hires) { UpdateVisualState(IsFree(hires)); }

    engine::Ref<engine::Object> _free;
    engine::Ref<engine::Object> _regular;
};

/// Points at the hire zone until the first hire.
class AssistantFingerTutorial : public engine::Component {
public:
    static void Describe(engine::Fields<AssistantFingerTutorial>& fields);

    void PlayerEneteredBuyZone() { Owner().SetActive(false); }
    void PlayerLeftBuyZone() { Owner().SetActive(IsWanted()); }

private:
    void BeforeFirstFrame() override;

    void AssistantPurchased() { Owner().SetActive(false); }
    bool IsWanted() const;

    engine::Ref<engine::Object> _assistant;
};

/// The zone in which the assistant is hired.
class AuPairTrigger : public AvatarZone {
public:
    static void Describe(engine::Fields<AuPairTrigger>& fields);

private:
    void AvatarEntered(PlayerMetaController& avatar) override;
    void AvatarLeft(PlayerMetaController& avatar) override;

    engine::Ref<BuyAssistancePanel> _asistancecPanel;
    engine::Ref<AssistantFingerTutorial> _hireFingerTutorial;
};

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/ui/text.h"
#include "gym/simulation/gym_records.h"
#include "player/animation/animation_names.h"

class BuyAssistancePanel;

/// The assistant: her hire, which runs on the wall clock, and her look. `ControllerAuPair` does her work.
class AuPair : public engine::Component {
public:
    static void Describe(engine::Fields<AuPair>& fields);

    bool IsHired() const { return _isBuy; }
    const std::vector<engine::Ref<engine::Object>>& Goals() const { return _goals; }
    const std::vector<engine::Ref<engine::Object>>& BottleList() const { return _bottleList; }
    /// Her home, where she is hired.
    const engine::Object& PositionStart() const { return *_positionStart; }
    engine::NavigationAgent& GetAgent() const { return *Get<engine::NavigationAgent>(); }

    /// Asks to hire her: for nothing the first time, afterwards for a video.
    void OnBuyAuPairAds();
    /// Grants the hire that has been asked for, if any.
    void OnGetBuyAuPair() { Grant(_isAds, this); }
    /// Carries on with a hire from an earlier visit, or forgets it if it has run out.
    void CheckWorkAuPair();
    void OnEndAupair();
    /// She is home, and for hire again.
    void OnShowBuyAds();
    void SetTime(int minutes);

    static void SaveData();
    static void DeleteSave();

    void OnPlayIdleAnimation() { Play(_lastIdle); }
    void OnPlayWalkAnimation() { Play(_lastRun); }
    void OnPlayIdleNotBuyAnimation();
    /// Goes on standing or running, in the manner last switched to.
    void OnRestartAnimation();
    void OnSwitchBottleAnimation();
    void OnSwitchIdleDefault();

    void TriggerEntered(engine::Collider& other) override;
    void TriggerStayed(engine::Collider& other) override;

    /// A hire has begun, or has been resumed.
    engine::Event<> OnBuyAuPair;
    engine::Event<> OnEndBuyAuPair;
    engine::Event<> OnTakeBottleForWater;  ///< She has come to the fridge,
    engine::Event<> OnStayBottleForWater;  ///< and is still there, in every physics step.
    engine::Event<> OnEnterWaterMachine;

private:
    void Created() override;
    void BeforeFirstFrame() override;
    void Update() override;

    /// Static, as the gym may be gone when the video ends. The hire then begins without her, and the next visit resumes
    /// it.
    static void Grant(const std::shared_ptr<bool>& isPending, const engine::Ref<AuPair>& assistant);
    void RewardedVideoAdReward() { OnGetBuyAuPair(); }
    void DebugUpTimeAssistance();
    void StartWork(double secondsWorked);
    void ShowForHire(bool isForHire);
    static double HireSeconds();
    void ResetTrigger() { _animator->ResetTrigger(engine::EnumName(_lastAnimation)); }
    void Play(AnimationState state);

    std::vector<engine::Ref<engine::Object>> _goals;  ///< Her round, when there is nothing to do.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Object> _uiWorldBuy;  ///< The sign above her.
    engine::Ref<engine::Object> _tablet;
    engine::Ref<engine::Text> _textTime;  ///< The length of a hire.
    engine::LocalizedString _localizedMinutes;
    std::vector<engine::Ref<engine::Object>> _bottleList;
    engine::Ref<engine::Object> _positionStart;  ///< Has the hire zone's collider.
    engine::Ref<BuyAssistancePanel> _byAssistancePanel;
    engine::Ref<engine::Object> _assistanceInfoPanel;
    engine::Ref<engine::Text> _assistanceTime;  ///< What is left of the hire.
    engine::Ref<engine::Object> _area;
    engine::Ref<engine::Object> _assistance;
    engine::Ref<engine::Object> _assistancePoint;
    engine::Ref<engine::Object> _assistancePlaneFX;

    std::optional<AuPairData> _saveData;  ///< As found when the gym opened.
    AnimationState _lastAnimation = AnimationState::Idle;
    AnimationState _lastIdle = AnimationState::Idle;
    AnimationState _lastRun = AnimationState::AssistantRun;
    double _timePlay = 0;  ///< When the hire began, in real time.
    bool _isBuy = false;
    std::shared_ptr<bool> _isAds = std::make_shared<bool>(false);  ///< A hire has been asked for.
};

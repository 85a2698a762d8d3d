#pragma once

#include <string>

#include "engine/engine.h"

class PraisePopUpPanel;
struct Blow;
class PraiseSettings;

/// Praises a streak of food, a good tap at the finish and a good blow. It sits on the girl, or on her fighter.
class PlayerPraise : public engine::Component {
public:
    static void Describe(engine::Fields<PlayerPraise>& fields);

    /// An empty text stands for the next word of the list, except on a pop-up of its own.
    void InstancePraise(std::string popPraise, engine::Vec3 position);
    /// The next word of the list, which then goes to the back.
    std::string PopPraiseText();
    void OnAttackSuccess(const Blow& blow);

private:
    void BeforeFirstFrame() override;
    void CountFood(int change);

    engine::Ref<PraiseSettings> _praiseSettings;
    // Anchored positions on the screen.
    engine::Vec3 _positionBossFight;
    engine::Vec3 _positionAssUpFinish;
    engine::Vec3 _positionEatBurger;
    engine::Ref<PraisePopUpPanel> _praisePopUpPanel;  ///< Optional.

    int _countBurger = 0;
};

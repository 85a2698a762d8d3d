#pragma once

#include <string>

#include "engine/ui/text.h"
#include "gym/visibility.h"

/// What floats above the avatar's head.
class PlayerView : public engine::Component {
public:
    static void Describe(engine::Fields<PlayerView>& fields);

    void UpdateUI(std::string bottleCount);
    /// The count and the full-hands marker, which go with her while she carries.
    void ShowCarried(bool isCarrying) { SetShown(_carried, isCarrying); }
    void ShowMaxBar() { SetShown(_maxBar, true); }
    void HideMaxBar() { SetShown(_maxBar, false); }
    void ShowProgressBar() { SetShown(_progreesBar, true); }
    void HideProgressBar() { SetShown(_progreesBar, false); }
    void ShowProgressBarAdministartion() { SetShown(_progreesBarAdministration, true); }
    void HideProgressBarAdministartion() { SetShown(_progreesBarAdministration, false); }
    const engine::Ref<engine::Image>& GetProgressBar() const { return _progreeBarImage; }
    const engine::Ref<engine::Image>& GetProgressBarAdministration() const { return _progreeBarAdministarionImage; }

private:
    void BeforeFirstFrame() override;

    engine::Ref<engine::Text> _bottleCountText;  ///< Optional.
    engine::Ref<engine::Object> _carried;        ///< Holds the count and the full-hands marker. Optional.
    engine::Ref<engine::Object> _progreesBar;    ///< Of the next bottle.
    engine::Ref<engine::Object> _progreesBarAdministration;
    engine::Ref<engine::Object> _maxBar;  ///< Says that her hands are full.
    engine::Ref<engine::Image> _progreeBarImage;
    engine::Ref<engine::Image> _progreeBarAdministarionImage;
};

/// A bar that fills in a fixed time: that of a stay at the reception.
class ProgressBarAdministrationSystem {
public:
    ProgressBarAdministrationSystem(engine::Ref<engine::Image> image, float seconds);

    void ResetProgress() { _imageProgreesBar->SetFillAmount(0); }
    void UpdateProgreess(float seconds) { _imageProgreesBar->SetFillAmount(seconds / _maxAmountProgress); }

protected:
    engine::Ref<engine::Image> _imageProgreesBar;
    float _maxAmountProgress;
};

/// A bar that fills in the time that the next bottle takes.
class ProgressBarSystem : private ProgressBarAdministrationSystem {
public:
    explicit ProgressBarSystem(engine::Ref<engine::Image> image);

    /// Also catches up with upgrades.
    void ResetProgress();
    using ProgressBarAdministrationSystem::UpdateProgreess;
};

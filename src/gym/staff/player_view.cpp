/*
 * Shows or hides what floats above the avatar and fills her two progress bars. The view only holds
 * the widgets; the bar classes work on an image handed to them and turn elapsed seconds into a
 * fill, so their caller has to keep the time.
 */
#include "gym/staff/player_view.h"

#include "gym/simulation/game_handle_meta.h"

using namespace engine;

void PlayerView::Describe(Fields<PlayerView>& fields) {
    fields.Add("_bottleCountText", &PlayerView::_bottleCountText)
        .Add("_carried", &PlayerView::_carried)
        .Add("_progreesBar", &PlayerView::_progreesBar)
        .Add("_progreesBarAdministration", &PlayerView::_progreesBarAdministration)
        .Add("_maxBar", &PlayerView::_maxBar)
        .Add("_progreeBarImage", &PlayerView::_progreeBarImage)
        .Add("_progreeBarAdministarionImage", &PlayerView::_progreeBarAdministarionImage);
}

void PlayerView::UpdateUI(std::string bottleCount) {
    if (_bottleCountText) _bottleCountText->SetText(std::move(bottleCount));
}

void PlayerView::BeforeFirstFrame() {
    HideProgressBar();
    HideProgressBarAdministartion();
}

ProgressBarAdministrationSystem::ProgressBarAdministrationSystem(Ref<Image> image, float seconds)
    : _imageProgreesBar(std::move(image)), _maxAmountProgress(seconds) {
    ResetProgress();
}

ProgressBarSystem::ProgressBarSystem(Ref<Image> image)
    : ProgressBarAdministrationSystem(std::move(image), GameHandleMeta::Instance()->GetTimeTakeAwayBottle()) {}

void ProgressBarSystem::ResetProgress() {
    ProgressBarAdministrationSystem::ResetProgress();
    // The fill is the elapsed seconds over this value: at 2 seconds per bottle, half a second
    // fills a quarter of the bar.
    _maxAmountProgress = GameHandleMeta::Instance()->GetTimeTakeAwayBottle();
}

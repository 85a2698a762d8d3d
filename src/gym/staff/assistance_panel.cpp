/*
 * Shows a sum of dollars and pays it out through AssistantEarnings. Closing the panel pays at
 * once; a raised sum is first recorded as owed, then counted up on screen and paid at the end of
 * the routine. Both ways end in Pay, which hides the panel.
 */
#include "gym/staff/assistance_panel.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/utils/money_format.h"
#include "gym/staff/assistant_earnings.h"
#include "gym/visibility.h"

using namespace engine;

namespace {

constexpr float PAUSE_AFTER_COUNT = 0.3f;

}  // namespace

void AssistancePanel::Describe(Fields<AssistancePanel>& fields) {
    fields.Add("_moneyIncreaseAddAds", &AssistancePanel::_moneyIncreaseAddAds)
        .Add("_textAsistanceGet", &AssistancePanel::_textAsistanceGet)
        .Add("_addRewardedDolllars", &AssistancePanel::_addRewardedDolllars)
        .Add("_particalSystemFX", &AssistancePanel::_particalSystemFX)
        .Method("ClosePanel", &AssistancePanel::ClosePanel);
}

void AssistancePanel::BeforeFirstFrame() {
    // The fraction is dropped: 1.5 times 25 dollars gives 37.
    const int multiplied = TruncateToInt(_moneyIncreaseAddAds * static_cast<float>(_dollars));
    _addRewardedDolllars->SetRewardedHammersForButton(multiplied);
    _textAsistanceGet->SetText(multiplied < SHORT_MONEY_FROM ? std::to_string(_dollars) : FormatMoney(_dollars));
    if (_dollars == 0) Owner().SetActive(false);
}

void AssistancePanel::ClosePanel() {
    AudioManager::PlayOneShot("CASH_REGISTER");
    Pay();
}

void AssistancePanel::UpdateCount(int target) {
    // Owed from this moment, whatever becomes of the count.
    AssistantEarnings::Add(target - _dollars);
    // The difference had to be taken before this exchange. Going from 100 to 300 adds 200 to the
    // debt, and the count still starts from the old 100.
    StartRoutine(DoCount(std::exchange(_dollars, target), target));
}

Routine AssistancePanel::DoCount(int from, int target) {
    for (float time = 0; time < TIME_DURATION_COUNT; time += Time::Delta()) {
        _textAsistanceGet->SetNumber(
            TruncateToInt(Lerp(static_cast<float>(from), static_cast<float>(target), time / TIME_DURATION_COUNT)));
        co_await NextFrame{};
    }
    // The loop stops before it shows the full share, so the exact target is set here.
    _textAsistanceGet->SetNumber(target);
    co_await Seconds{PAUSE_AFTER_COUNT};
    Pay();
}

void AssistancePanel::Pay() {
    AssistantEarnings::Pay();
    PlayPartical();
    Owner().SetActive(false);
}

void AssistancePanel::PlayPartical() {
    SetShown(_particalSystemFX, true);
    _particalSystemFX->Restart();
}

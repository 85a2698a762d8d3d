/*
 * Cycles the gift preview through `_skinIds` and sets the saved gift progress by hand. A click
 * starts NextSkin, which asks for the skin one frame after switching the screen on; the loaded
 * callback then puts the saved fill on the bar.
 */
#include "foundation/debug/test_gift_skin.h"

#include "foundation/saves/saves.h"
#include "player/skins/character_skin_controller.h"
#include "screens/rewards/gift.h"

using namespace engine;

void TestGiftSkin::Describe(Fields<TestGiftSkin>& fields) {
    fields.Add("_skinIds", &TestGiftSkin::_skinIds)
        .Add("_skinGiftProgress", &TestGiftSkin::_skinGiftProgress)
        .Add("_giftController", &TestGiftSkin::_giftController)
        .Add("_skinScale", &TestGiftSkin::_skinScale)
        .Method("OnNextSkinClick", &TestGiftSkin::OnNextSkinClick)
        .Method("OnSetFillClick", &TestGiftSkin::OnSetFillClick);
}

void TestGiftSkin::OnNextSkinClick() {
    if (_skinIds.empty()) return;
    StartRoutine(NextSkin());
}

Routine TestGiftSkin::NextSkin() {
    _giftController->Owner().SetActive(true);
    // The index starts at -1, so the first click shows skin 0. The empty check in OnNextSkinClick
    // keeps the divisor above zero.
    currentSkinIndex = (currentSkinIndex + 1) % static_cast<int>(_skinIds.size());
    co_await NextFrame{};
    _skinGiftProgress->SetSkin(_skinIds[currentSkinIndex], false, false, _skinScale,
                               WhileAlive(*this, [this] { SkinLoadedCallback(); }));
}

void TestGiftSkin::SkinLoadedCallback() {
    _giftController->SetFill(Saves::GiftProgress.Value());
}

void TestGiftSkin::OnSetFillClick(float fill) {
    Saves::GiftProgress.SetValue(fill);
    _giftController->SetFill(Saves::GiftProgress.Value());
}

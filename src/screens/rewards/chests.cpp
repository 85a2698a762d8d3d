/*
 * Runs the chests of the prize screen, from the press to the payment of coins, hammers or a skin
 * into the saves. A chest passes its press to its SuitcaseRewardedButton, which asks the callbacks
 * from Init whether the opening is free and which video placement to use, and then calls the click
 * handler. The button doesn't open the chest itself: that goes through Unlock or
 * UnlockWitoutApplay, which both end in the Pay of the chest's own kind.
 */
#include "screens/rewards/chests.h"

#include "engine/ui/rect.h"
#include "foundation/saves/saves.h"
#include "screens/ads/advertising_adapter.h"

using namespace engine;

namespace Parvel {

void SuitcaseRewardedButton::Describe(Fields<SuitcaseRewardedButton>& fields) {
    fields.Add("_checker", &SuitcaseRewardedButton::_checker)
        .Add("_buttonAds", &SuitcaseRewardedButton::_buttonAds)
        .Add("_rewardedAdsAbilityControl", &SuitcaseRewardedButton::_rewardedAdsAbilityControl)
        .Method("OnClickAds", &SuitcaseRewardedButton::OnClickAds)
        .Method("DoPotOutImageToInto", &SuitcaseRewardedButton::DoPotOutImageToInto);
}

void SuitcaseRewardedButton::Init(BasePrizeItem& chest, std::function<std::string()> getPlacement,
                                  std::function<int()> getIteration, std::function<void(BasePrizeItem&)> clickHandler) {
    suitcaseItem = chest;
    // Kept as callbacks and not as values because the answers are asked for anew: the placement in
    // every Update, the iteration at each press that gets that far.
    _getPlacement = std::move(getPlacement);
    _getIteration = std::move(getIteration);
    _onClicked = std::move(clickHandler);
}

void SuitcaseRewardedButton::OnClickAds() {
    // A press before Init is logged and dropped, as calling an empty std::function would throw.
    if (!_getPlacement || !_getIteration) {
        return Log::Error("_getPlacement null {0}, _getIteration is null {1}", !_getPlacement, !_getIteration);
    }
    // Open clears the lock, so a press on an opened chest neither starts a video nor pays again.
    if (!suitcaseItem->IsLocked()) return;
    // An iteration of 0 or less opens at once; from 1 on a video comes first.
    if (_getIteration() <= 0) return OnClickOpen();
    AdvertisingAdapter::Instance()->ShowRewardedVideo(WhileAlive(*this, [this] { OnClickOpen(); }), _getPlacement());
}

void SuitcaseRewardedButton::OnClickOpen() {
    _onClicked(*suitcaseItem);
}

void SuitcaseRewardedButton::SetDeactiveState() {
    _checker->SetActive(true);
    Owner().SetActive(false);
}

// Takes back what SetDeactiveState did to the tick, should the button be enabled again.
void SuitcaseRewardedButton::Enabled() {
    _checker->SetActive(false);
    _buttonAds->SetActive(true);
}

Routine SuitcaseRewardedButton::PutOutImage() {
    constexpr float SETTLE_SECONDS = 0.1f;
    const Ref<Image> source = Get<Image>();
    const Ref<Object> back = Object::Create("back", Owner());
    Rect::Of(*back).SetAnchors(Rect::Of(Owner()).GetAnchors());
    Rect::Of(*back).SetSize(Rect::Of(Owner()).Size());
    const Ref<Image> copy = back->Add<Image>();
    // The colour has to be read before the source is made transparent further down, or the plate
    // would be invisible too.
    copy->SetColor(source->GetColor());
    co_await Seconds{SETTLE_SECONDS};

    back->SetSiblingIndex(0);
    source->SetColor(WHITE.WithAlpha(0));
    copy->SetSprite(source->GetSprite());
    Anchors anchors = Rect::Of(*back).GetAnchors();
    // With both vertical anchors at 0 the plate hangs on the bottom edge, while its horizontal
    // anchors stay those of the button.
    anchors.min.y = anchors.max.y = 0;
    Rect::Of(*back).SetAnchors(anchors);
}

void SuitcaseRewardedButton::Update() {
    if (_getPlacement) _rewardedAdsAbilityControl->ChangePlacement(_getPlacement());
}

void BasePrizeItem::Describe(Fields<BasePrizeItem>& fields) {
    fields.Add("_animatorMain", &BasePrizeItem::_animatorMain)
        .Add("_animatorRoot", &BasePrizeItem::_animatorRoot)
        .Add("_rootObject", &BasePrizeItem::_rootObject)
        .Add("_suitcaseRewarded", &BasePrizeItem::_suitcaseRewarded)
        .Add("_firstStateButton", &BasePrizeItem::_firstStateButton)
        .Add("_buttonPostOpen", &BasePrizeItem::_buttonPostOpen)
        .Add("_vibrationConfig", &BasePrizeItem::_vibrationConfig)
        .Add("_isBestReward", &BasePrizeItem::_isBestReward)
        .Method("OnClick", &BasePrizeItem::OnClick);
}

void BasePrizeItem::Show() {
    _rootObject->SetActive(true);
    _animatorMain->SetTrigger(AppearTrigger());
}

// Doesn't look at `_locked` itself, so call it once for each chest: every call pays. The root is
// activated here as well, because a chest may be opened without Show having run.
void BasePrizeItem::Open(bool putOn) {
    _locked = false;
    _rootObject->SetActive(true);
    if (_vibrationConfig) _vibrationConfig->Vibrate();
    _animatorRoot->SetTrigger("Open");
    Pay(putOn);
}

void BasePrizeItem::StateSecond() {
    // std::exchange returns the old value, so only the first call gets through and the trigger is
    // set once.
    if (std::exchange(_isStateSecond, true)) return;
    _animatorMain->SetTrigger(STATE_SECOND);
    if (_firstStateButton) _firstStateButton->SetActive(false);
}

void PrizeItemCurrency::Describe(Fields<PrizeItemCurrency>& fields) {
    fields.Base<BasePrizeItem>().Add("_sprite", &PrizeItemCurrency::_sprite).Add("_text", &PrizeItemCurrency::_text);
}

void PrizeItemCurrency::DrawAmount(Vec2 range, int step) {
    // The integer division does the rounding: a draw of 437 with a step of 10 gives 43 * 10 = 430,
    // and a step of 1 changes nothing.
    _cost = Random().Range(static_cast<int>(range.x), static_cast<int>(range.y)) / step * step;
    _text->SetNumber(_cost);
}

void PrizeItemCoins::Describe(Fields<PrizeItemCoins>& fields) {
    fields.Base<PrizeItemCurrency>().Add("_rangeCoin", &PrizeItemCoins::_rangeCoin);
}

void PrizeItemCoins::Pay(bool) {
    Saves::SoftCurrency.Add(Cost());
}

void PrizeItemHammers::Describe(Fields<PrizeItemHammers>& fields) {
    fields.Base<PrizeItemCurrency>().Add("_rangeHammer", &PrizeItemHammers::_rangeHammer);
}

void PrizeItemHammers::Pay(bool) {
    Saves::HardCurrency.Add(Cost());
}

void PrizeItemSkin::Describe(Fields<PrizeItemSkin>& fields) {
    fields.Base<BasePrizeItem>()
        .Add("_preview", &PrizeItemSkin::_preview)
        .Add("_skinsSettings", &PrizeItemSkin::_skinsSettings);
}

Ref<engine::Sprite> PrizeItemSkin::Sprite() const {
    // Loads in place, because the caller needs the sprite at once, and keeps the result. The field
    // is mutable so that this const method can fill it.
    if (!_spriteCached) {
        _spriteCached = _skinsSettings->GetSkinSettings(Id())->LoadPortraitImmediate(PortraitPlacement::Market);
    }
    return _spriteCached;
}

void PrizeItemSkin::BeforeFirstFrame() {
    // Id() reads the store item, so SetItemSetting must have been called before the first frame.
    _skinsSettings->GetSkinSettings(Id())->LoadPortrait(PortraitPlacement::Market,
                                                        [preview = _preview](Ref<engine::Sprite> portrait) {
                                                            // The callback holds the image and not the chest, so
                                                            // it doesn't touch the chest if the portrait arrives
                                                            // late.
                                                            if (preview) preview->SetSprite(std::move(portrait));
                                                        });
}

void PrizeItemSkin::Pay(bool putOn) {
    // The skin is unlocked either way; `putOn` decides only whether it also becomes the selected
    // one.
    Saves::StoreItem(*_storeItemSettings).SetIsLocked(false);
    if (putOn) Saves::SelectedStoreItem.SetValue(Id());
}

}  // namespace Parvel

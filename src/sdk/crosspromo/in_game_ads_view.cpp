/*
 * Keeps a panel supplied with video ads: a routine waits for an ad source, checks a creative out
 * and opens its video, and closing an ad starts on the next unless the panel is going away.
 * `_status` ties the parts together: the routine moves it up to PreparingVideoPlayer, the player's
 * callbacks and Play take it on from there, and CloseAd resets it. `_adContent` holds the creative
 * until CloseAd takes it or a newer checkout replaces it. A spinner and a check of the panel's
 * size stand beside this.
 */
#include "sdk/crosspromo/in_game_ads_view.h"

#include "sdk/core/morvane.h"
#include "sdk/core/routine_runner.h"
#include "sdk/crosspromo/cross_promo_service.h"

namespace MorvaneSDK {

using namespace engine;
using enum InGameAdsViewStatus;

namespace {

constexpr float SOURCE_POLL = 0.1f;
constexpr float CONTENT_POLL = 0.25f;
constexpr float MIN_WIDTH = 300;
constexpr float MIN_HEIGHT = 345;

}  // namespace

void Loader::Update() {
    Owner().Rotate({0, 0, _degreesPerSecond * Time::Delta()});
}

void InGameAdsViewSizeValidator::LateUpdate() {
    const Vec2 size = glm::abs(GetRect().Size());
    // Both exchanges store as they test. The first size that differs from the initial zero only
    // clears `_isFirstRun`, so a panel that starts at 200 x 200 is not reported until its size
    // changes again.
    if (std::exchange(_size, size) == size || std::exchange(_isFirstRun, false)) return;
    if (size.x >= MIN_WIDTH && size.y >= MIN_HEIGHT) return;
    const Ref<Object> parent = Owner().Parent();
    LogError("Invalid CrossPromo dimensions for {} min available w:300 h:345, current w: {} h: {}",
             parent ? parent->Name() : Owner().Name(), size.x, size.y);
}

void InGameAdsViewController::Describe(Fields<InGameAdsViewController>& fields) {
    fields.Add("_rootContent", &InGameAdsViewController::_rootContent)
        .Add("_openButton", &InGameAdsViewController::_openButton)
        .Add("_appNameText", &InGameAdsViewController::_appNameText)
        .Add("_videoPlayer", &InGameAdsViewController::_videoPlayer)
        .Add("_loader", &InGameAdsViewController::_loader)
        .Add("_placement", &InGameAdsViewController::_placement)
        .Add("_timeouts", &InGameAdsViewController::_timeouts);
}

void InGameAdsViewController::Created() {
    _openButton->onClick.Add(this, &InGameAdsViewController::Click);
    _videoPlayer->PrepareCompleted.Add(this, &InGameAdsViewController::VideoPrepared);
    _videoPlayer->ErrorReceived.Add(this, &InGameAdsViewController::VideoFailed);
    _videoPlayer->LoopPointReached.Add(this, &InGameAdsViewController::VideoEnded);
}

CommonAdSource* InGameAdsViewController::AdSource() {
    const auto* service = Resolve<CrossPromoService>();
    return service ? service->GetAdSource(CrossPromoAdType::InGameAds) : nullptr;
}

bool InGameAdsViewController::IsAdAvailable() const {
    // A creative that is already checked out counts even if the source has no other to give.
    // Playing isn't covered, which is why TryPlay asks IsPlaying as well.
    return _status == PreparingVideoPlayer || IsReady() || (AdSource() && AdSource()->IsAdAvailable());
}

void InGameAdsViewController::Initialize() {
    ShowLoader(true);
    TryPlay();
}

void InGameAdsViewController::TryPlay() {
    LogInfo("[CrossPromo] TryPlay");
    if (!IsAdAvailable() && !IsPlaying()) SetVisible(false);
    Play();
}

void InGameAdsViewController::Play() {
    LogInfo("[CrossPromo] Play");
    if (IsPlaying()) return;
    // A request that comes too early is remembered here, and VideoPrepared answers it by calling
    // TryPlay.
    _isPlayInvoked = !IsReady();
    if (!IsReady()) return StartPreparing();

    const auto content = _adContent;
    _appNameText->SetText(content->AdData.AppName);
    SetVisible(true);
    _status = Playing;
    _videoPlayer->Play();
    AdSource()->ShowAdContent(_placement, content);
    content->OnAdShow();
    OnAdOpened(*this);
}

void InGameAdsViewController::StartPreparing() {
    // One that is under way has checked its creative out, and is left to finish with it.
    if (_prepareAdTask.IsRunning()) return;
    LogInfo("[CrossPromo] Prepare ad");
    _prepareAdTask = StartRoutine(PrepareAd());
}

Routine InGameAdsViewController::PrepareAd() {
    while (!IsReady() && !IsPlaying()) {
        LogInfo("[CrossPromo] InGameAd Prepare ad {}", EnumName(_status));
        // The argument is worked out before the routine resets `_status`, so only the pass right
        // after a timeout asks for a refresh.
        co_await PrepareAdInternalAsync(_status == Timeout);
    }
}

Routine InGameAdsViewController::PrepareAdInternalAsync(bool isRefresh) {
    _status = NoAdAvailable;
    while (!AdSource()) co_await RealSeconds{SOURCE_POLL};

    _status = WaitingForAdAvailable;
    CommonAdSource::Content content;
    while (!(content = AdSource()->CheckoutAdContentToShow({}, isRefresh))) co_await RealSeconds{CONTENT_POLL};
    _adContent = std::static_pointer_cast<InGameAdsAdContent>(content);
    _adContent->Placement = _placement;

    // The state must be set before the video is opened, because VideoPrepared drops a completion
    // that arrives in any other state.
    _status = PreparingVideoPlayer;
    SetVisible(true);
    _videoPlayer->Owner().SetActive(true);
    if (content->AdData.SourceType == ContentSourceType::Resources) _videoPlayer->OpenClip(_adContent->VideoClip);
    if (content->AdData.SourceType == ContentSourceType::Url) _videoPlayer->OpenUrl(_adContent->VideoFilePath);
    co_await WaitForVideo();
}

Routine InGameAdsViewController::WaitForVideo() {
    // With the default list the waits are 3, 5 and 7 s, then 10 s for each later attempt: after
    // six timeouts in a row the index is min(6, 3) = 3. The list needs at least one entry, or `at`
    // throws.
    const int timeout = _timeouts.at(std::min<std::size_t>(_timeoutAttempts, _timeouts.size() - 1));
    co_await RoutinesUtility::WaitWhile(static_cast<float>(timeout), [this] { return IsReady() || IsPlaying(); });
    // Playing counts as success too, since VideoPrepared goes straight on to play when a request
    // is pending.
    if (IsReady() || IsPlaying()) {
        _timeoutAttempts = 0;
        co_return;
    }
    LogWarning("InGameAdsViewController : The video was not ready within {} s", timeout);
    // In this state a late completion is ignored, and the loop in PrepareAd goes round again.
    _status = Timeout;
    const auto content = _adContent;
    content->OnAdLoadingTimeout(++_timeoutAttempts, timeout);
}

void InGameAdsViewController::VideoPrepared() {
    if (_status != PreparingVideoPlayer) return;
    _status = Ready;
    if (_isPlayInvoked) TryPlay();
    ShowLoader(false);
    // If a play request was pending, listeners have already heard OnAdOpened by now.
    OnAdLoaded(*this);
}

void InGameAdsViewController::VideoFailed(const std::string& message) {
    // An error that arrives after CloseAd has reset the state must not close and restart the
    // preparation once more.
    if (_status == NoAdAvailable) return;
    _status = Failed;
    if (const auto content = _adContent) content->OnAdPlayError(message);
    CloseAd(false);
}

void InGameAdsViewController::VideoEnded() {
    OnAdsFullyWatch(*this);
    if (const auto content = _adContent) content->OnAdFullyWatched();
}

void InGameAdsViewController::Click() {
    OnAdClicked(*this);
    if (const auto content = _adContent) content->OnAdClicked();
}

void InGameAdsViewController::CloseAd(bool destroying) {
    if (_prepareAdTask.IsRunning()) LogInfo("[CrossPromo] Exit while loop with status {}", EnumName(_status));
    // The handle is emptied as the routine is stopped, so StartPreparing below doesn't take the
    // old one for a preparation under way.
    std::exchange(_prepareAdTask, {}).Stop();
    _isPlayInvoked = !destroying;
    _status = NoAdAvailable;

    // With the content taken out first, a second CloseAd, even from a handler of OnAdClosed,
    // doesn't report the same ad twice.
    if (const auto content = std::exchange(_adContent, nullptr)) {
        // Progress is read before Stop. A video closed at 0.85 gives Success, one closed at 0.5
        // gives Skip.
        const bool wasWatched =
            _videoPlayer->IsWatched() || _videoPlayer->Progress() > MinThresholdForMarkVideoFullyWatched;
        const auto result = wasWatched ? AdActionResultType::Success : AdActionResultType::Skip;
        _videoPlayer->Stop(true);
        SetVisible(false);
        OnAdClosed(*this, result);
        content->OnAdClose(result);
    }
    if (!destroying) StartPreparing();
}

void InGameAdsViewController::SetVisible(bool isVisible) {
    // Listeners hear of changes only. `_isVisible` starts as true, so a first call with true does
    // nothing.
    if (std::exchange(_isVisible, isVisible) == isVisible) return;
    _rootContent->SetActive(isVisible);
    OnVisibilityChanged(*this, isVisible);
}

void InGameAdsViewController::ShowLoader(bool isShown) {
    if (isShown) _appNameText->SetText("");
    _loader->Owner().SetActive(isShown);
}

}  // namespace MorvaneSDK

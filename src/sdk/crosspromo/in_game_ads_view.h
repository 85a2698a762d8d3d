#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "sdk/crosspromo/ad_content.h"
#include "sdk/crosspromo/ad_video_player.h"

namespace MorvaneSDK {

class CommonAdSource;

NAMED_ENUM(InGameAdsViewStatus, NoAdAvailable, WaitingForAdAvailable, PreparingVideoPlayer, Ready, Failed, Playing,
           Timeout);

/// A wait indicator that turns.
class Loader : public engine::Component {
public:
    static void Describe(engine::Fields<Loader>& fields) {
        fields.Add("_degreesPerSecond", &Loader::_degreesPerSecond);
    }

private:
    void Update() override;

    float _degreesPerSecond = 0;
};

/// Logs an error when its panel is made smaller than a video ad needs.
class InGameAdsViewSizeValidator : public engine::Widget {
private:
    void LateUpdate() override;

    bool _isFirstRun = true;
    engine::Vec2 _size{0};
};

/// A panel that plays the cross-promotion's videos by itself for as long as it is enabled.
class InGameAdsViewController : public engine::Component {
public:
    /// A video that is closed after this share of its frames was not skipped.
    static constexpr float MinThresholdForMarkVideoFullyWatched = 0.8f;

    static void Describe(engine::Fields<InGameAdsViewController>& fields);

    void Initialize();
    /// Plays now, or as soon as a video is ready.
    void TryPlay();
    /// Unless `destroying`, the next video follows.
    void CloseAd(bool destroying);

    InGameAdsViewStatus Status() const { return _status; }
    bool IsReady() const { return _status == InGameAdsViewStatus::Ready; }
    bool IsPlaying() const { return _status == InGameAdsViewStatus::Playing; }
    bool IsVisible() const { return _isVisible; }
    bool IsCanShow() const { return true; }
    bool IsAdAvailable() const;

    engine::Event<InGameAdsViewController&, bool> OnVisibilityChanged;
    engine::Event<InGameAdsViewController&> OnAdLoaded;
    engine::Event<InGameAdsViewController&> OnAdOpened;
    engine::Event<InGameAdsViewController&> OnAdClicked;
    engine::Event<InGameAdsViewController&> OnAdsFullyWatch;
    engine::Event<InGameAdsViewController&, AdActionResultType> OnAdClosed;

private:
    void Created() override;
    void Enabled() override { Initialize(); }
    void Disabled() override { CloseAd(true); }

    static CommonAdSource* AdSource();
    void Play();
    void StartPreparing();
    engine::Routine PrepareAd();
    engine::Routine PrepareAdInternalAsync(bool isRefresh);
    engine::Routine WaitForVideo();

    void VideoPrepared();
    void VideoFailed(const std::string& message);
    void VideoEnded();
    void Click();
    void SetVisible(bool isVisible);
    void ShowLoader(bool isShown);

    engine::Ref<engine::Object> _rootContent;
    engine::Ref<engine::Button> _openButton;
    engine::Ref<engine::Text> _appNameText;
    engine::Ref<AdVideoPlayer> _videoPlayer;
    engine::Ref<Loader> _loader;
    std::string _placement;
    /// Seconds that a video may take to prepare, by the attempts that have failed before; the last one holds on.
    std::vector<int> _timeouts{3, 5, 7, 10};

    InGameAdsViewStatus _status = InGameAdsViewStatus::NoAdAvailable;
    bool _isVisible = true;
    bool _isPlayInvoked = false;
    int _timeoutAttempts = 0;  ///< In a row.
    engine::RoutineHandle _prepareAdTask;
    std::shared_ptr<InGameAdsAdContent> _adContent;
};

}  // namespace MorvaneSDK

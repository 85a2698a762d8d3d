#pragma once

#include <string>

#include "engine/ui/fitters.h"
#include "engine/ui/image.h"
#include "engine/video/video_player.h"

namespace MorvaneSDK {

/// The surface that shows a video ad. What is not set is taken from its own object.
class AdVideoPlayer : public engine::Component {
public:
    static void Describe(engine::Fields<AdVideoPlayer>& fields);

    void OpenUrl(const std::string& url);
    void OpenClip(const engine::Ref<engine::VideoClip>& clip);
    /// As soon as the video is prepared.
    void Play();
    void Pause();
    void Stop(bool disableTexture);

    bool IsPlaying() const { return _videoPlayer->IsPlaying(); }
    bool IsReady() const { return _videoPlayer->IsPrepared(); }
    /// Whether the open video has reached its end.
    bool IsWatched() const { return _isWatched; }
    /// From 0 to 1.
    float Progress() const;

    engine::Event<> LoopPointReached;
    engine::Event<> PrepareCompleted;
    engine::Event<const std::string&> ErrorReceived;
    engine::Event<> VideoPlayStarted;
    engine::Event<> VideoPlayPaused;
    engine::Event<> VideoPlayStopped;

private:
    void Created() override;
    void Destroyed() override { Stop(true); }

    void OnVideoPrepareCompleted();
    void OnErrorReceived(const std::string& message);

    engine::Ref<engine::VideoPlayer> _videoPlayer;
    engine::Ref<engine::Image> _outputImage;
    engine::Ref<engine::AspectFitter> _aspectRatioFitter;

    bool _isPlayInvoked = false;
    bool _isWatched = false;
};

}  // namespace MorvaneSDK

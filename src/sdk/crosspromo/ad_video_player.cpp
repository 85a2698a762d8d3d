/*
 * Plays one video at a time onto an image and passes the player's news on as events. Opening a
 * video stops the one before. A `Play` that comes too early is remembered in `_isPlayInvoked` and
 * carried out by `OnVideoPrepareCompleted`.
 */
#include "sdk/crosspromo/ad_video_player.h"

#include <charconv>

#include "sdk/core/logger.h"

namespace MorvaneSDK {

using namespace engine;

namespace {

// Makes a single pass, so `%20` becomes a space but `%2520` becomes `%20`. A `%` without two hex
// digits after it is kept as it stands.
std::string DecodePercentEscapes(std::string_view url) {
    std::string decoded;
    for (std::size_t i = 0; i < url.size(); ++i) {
        const char* digits = url.data() + i + 1;
        unsigned char byte = 0;
        // The parser has to stop exactly two characters on: for `%4g` it stops after one, so the
        // `%` is copied as plain text.
        const bool isEscape =
            url[i] == '%' && i + 2 < url.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        decoded += isEscape ? static_cast<char>(byte) : url[i];
        if (isEscape) i += 2;
    }
    return decoded;
}

}  // namespace

void AdVideoPlayer::Describe(Fields<AdVideoPlayer>& fields) {
    fields.Add("_videoPlayer", &AdVideoPlayer::_videoPlayer)
        .Add("_outputImage", &AdVideoPlayer::_outputImage)
        .Add("_aspectRatioFitter", &AdVideoPlayer::_aspectRatioFitter);
}

void AdVideoPlayer::Created() {
    if (!_videoPlayer) _videoPlayer = Get<VideoPlayer>();
    if (!_outputImage) _outputImage = Get<Image>();
    if (!_aspectRatioFitter) _aspectRatioFitter = Get<AspectFitter>();
    _videoPlayer->onPrepared.Add(this, &AdVideoPlayer::OnVideoPrepareCompleted);
    _videoPlayer->onError.Add(this, &AdVideoPlayer::OnErrorReceived);
    _videoPlayer->onFinished.Add(this, [this] {
        // Set before the event, so that a listener who asks `IsWatched` already gets true.
        _isWatched = true;
        LoopPointReached();
    });
}

void AdVideoPlayer::OpenUrl(const std::string& url) {
    // Clears a `Play` still waiting for the previous video, which would otherwise start this one,
    // and hides the old picture. `VideoPlayStopped` is raised even when nothing was playing.
    Stop(true);
    LogInfo("[CrossPromo]: VideoPlayer OpenUrl: {}", url);
    _videoPlayer->OpenUrl(DecodePercentEscapes(url));
}

void AdVideoPlayer::OpenClip(const Ref<VideoClip>& clip) {
    Stop(true);
    LogInfo("[CrossPromo]: VideoPlayer OpenClip: {}", clip->AssetName());
    _videoPlayer->Open(clip);
}

void AdVideoPlayer::Play() {
    if (IsPlaying()) return;
    // Notes the request when the video isn't ready. When `OnVideoPrepareCompleted` calls again,
    // the same line clears the note.
    _isPlayInvoked = !IsReady();
    if (!IsReady()) return;
    _isWatched = false;
    _outputImage->SetEnabled(true);
    _videoPlayer->Play();
    LogInfo("[CrossPromo]: VideoPlayer Play");
    VideoPlayStarted();
}

void AdVideoPlayer::Pause() {
    _videoPlayer->Pause();
    LogInfo("[CrossPromo]: VideoPlayer Pause");
    VideoPlayPaused();
}

void AdVideoPlayer::Stop(bool disableTexture) {
    _isPlayInvoked = _isWatched = false;
    if (disableTexture) _outputImage->SetEnabled(false);
    _videoPlayer->Stop();
    LogInfo("[CrossPromo]: VideoPlayer Stop");
    VideoPlayStopped();
}

float AdVideoPlayer::Progress() const {
    // Frame 45 of 180 gives 0.25. The frame count is used only once the video is prepared.
    return IsReady() ? static_cast<float>(_videoPlayer->Frame()) / static_cast<float>(_videoPlayer->FrameCount()) : 0;
}

void AdVideoPlayer::OnVideoPrepareCompleted() {
    const Vec2 size = _videoPlayer->Picture()->Size();
    LogInfo("[CrossPromo]: VideoPlayer OnVideoPrepareCompleted: resolution {}x{}", size.x, size.y);
    _outputImage->SetSprite(_videoPlayer->Picture());
    // Width by height, so 1920x1080 gives about 1.78.
    _aspectRatioFitter->SetRatio(size.x / size.y);
    // The picture and its ratio are in place before a waiting `Play` is carried out.
    // `VideoPlayStarted` is then raised ahead of `PrepareCompleted`.
    if (_isPlayInvoked) Play();
    PrepareCompleted();
}

void AdVideoPlayer::OnErrorReceived(const std::string& message) {
    LogInfo("[CrossPromo]: VideoPlayer OnErrorReceived: {}", message);
    // Stops before telling the listeners, so that a video opened by one of them isn't stopped
    // again here.
    Stop(true);
    ErrorReceived(message);
}

}  // namespace MorvaneSDK

/*
 * Plays clips by keeping a clock in seconds and deriving the frame from it. Open only sets a flag,
 * the next Update creates the decoder and texture, and later updates move the clock while playing.
 * The picture is written in the drawing phase, and only when the frame has changed.
 */
#include "engine/video/video_player.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Holds the enabled players, so a disabled one gets no new pictures.
PerRun<ActiveList<VideoPlayer>> players;

}  // namespace

std::unique_ptr<VideoClip> VideoClip::Load(const std::string& name) {
    return std::make_unique<VideoClip>(Assets::ReadFile(fmt::format("{}/{}.ogv", FOLDER, name)));
}

void VideoPlayer::Describe(Fields<VideoPlayer>& fields) {
    fields.Add("loop", &VideoPlayer::_loop);
}

void VideoPlayer::Open(Ref<VideoClip> clip) {
    Stop();
    _clip = std::move(clip);
    _isPreparing = true;
}

void VideoPlayer::OpenUrl(const std::string& url) {
    Open(nullptr);
    // Set after Open, whose call to Stop clears it.
    _url = url;
}

void VideoPlayer::Stop() {
    _isPreparing = _isPlaying = false;
    _seconds = 0;
    _pictureFrame = -1;
    _url.clear();
    _decoder.reset();
    _picture.reset();
}

// At the end the clock equals the length: 4 s at 25 frames per second gives 100, which is limited
// to 99, the last of 100 frames.
int VideoPlayer::Frame() const {
    return _decoder ? static_cast<int>(std::min(_seconds * _decoder->FramesPerSecond(), FrameCount() - 1.0)) : 0;
}

void VideoPlayer::Enabled() {
    players->Add(*this);
}

void VideoPlayer::Disabled() {
    players->Remove(*this);
}

void VideoPlayer::Update() {
    // The flag is cleared first, so a handler called by Prepare can open another video.
    if (std::exchange(_isPreparing, false)) {
        Prepare();
    } else if (_isPlaying) {
        Advance();
    }
}

void VideoPlayer::Prepare() {
    if (!_clip) return onError(_url.empty() ? "there is no video" : "can't stream " + _url);
    try {
        _decoder = std::make_unique<TheoraDecoder>(_clip->Bytes());
    } catch (const std::runtime_error& failure) {
        return onError(failure.what());
    }
    _picture = std::make_unique<Texture>(_decoder->Width(), _decoder->Height());
    onPrepared();
}

void VideoPlayer::Advance() {
    const double length = FrameCount() / _decoder->FramesPerSecond();
    _seconds += std::min<double>(Time::RealDelta(), Time::LONGEST_FRAME);
    if (_seconds < length) return;
    // A loop keeps the excess: 4.01 s of a 4 s video goes on at 0.01 s.
    _seconds = _loop ? std::fmod(_seconds, length) : length;
    _isPlaying = _loop;
    // Comes last, so that a handler can call Play or Stop without being overruled.
    onFinished();
}

void VideoPlayer::UpdatePicture() {
    if (!_decoder || std::exchange(_pictureFrame, Frame()) == Frame()) return;
    _picture->Write(0, 0, _decoder->Width(), _decoder->Height(), _decoder->Picture(Frame()));
}

void InstallVideo(Application& application) {
    application.Register<VideoClip, VideoPlayer>();
    application.On(Phase::Drawing, [] { players->ForEach([](VideoPlayer& player) { player.UpdatePicture(); }); });
}

}  // namespace engine

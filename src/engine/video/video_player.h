#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/video/theora_decoder.h"

namespace engine {

/// video/NAME.ogv. It is checked only when a player prepares it.
class VideoClip final : public Asset {
public:
    static constexpr const char* FOLDER = "video";
    static std::unique_ptr<VideoClip> Load(const std::string& name);

    explicit VideoClip(std::string bytes) : _bytes(std::move(bytes)) {}

    const std::string& Bytes() const { return _bytes; }

private:
    std::string _bytes;
};

/// Plays a silent video into a texture, in real time. Pictures are decoded only for frames that are drawn.
class VideoPlayer final : public Component {
public:
    static void Describe(Fields<VideoPlayer>& fields);

    /// Stops, and prepares the clip: `onPrepared` or `onError` follows in a later update.
    void Open(Ref<VideoClip> clip);
    /// The engine has no network, so this always ends in `onError`.
    void OpenUrl(const std::string& url);

    /// Does nothing until the video is prepared.
    void Play() { _isPlaying = IsPrepared(); }
    void Pause() { _isPlaying = false; }
    /// Also lets go of the video.
    void Stop();

    bool IsPrepared() const { return _decoder != nullptr; }
    bool IsPlaying() const { return _isPlaying; }
    /// Both 0 unless prepared.
    int Frame() const;
    int FrameCount() const { return _decoder ? _decoder->FrameCount() : 0; }
    /// Nothing unless prepared.
    Ref<Texture> Picture() const { return _picture.get(); }

    Event<> onPrepared;
    Event<const std::string&> onError;
    /// Each time that the end is reached.
    Event<> onFinished;

private:
    friend void InstallVideo(Application& application);

    void Enabled() override;
    void Disabled() override;
    void Update() override;

    void Prepare();
    void Advance();
    void UpdatePicture();

    bool _loop = false;

    Ref<VideoClip> _clip;
    std::string _url;
    bool _isPreparing = false;
    bool _isPlaying = false;
    double _seconds = 0;
    int _pictureFrame = -1;
    std::unique_ptr<TheoraDecoder> _decoder;
    std::unique_ptr<Texture> _picture;
};

void InstallVideo(Application& application);

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// Decodes the pictures of an Ogg Theora file. Any sound in the file is ignored.
class TheoraDecoder {
public:
    /// Throws `std::runtime_error` when the bytes hold no Theora video.
    explicit TheoraDecoder(std::span<const char> file);
    ~TheoraDecoder();

    int Width() const;
    int Height() const;
    int FrameCount() const;
    double FramesPerSecond() const;

    /// The picture of a frame as RGBA, top row first; valid until the next call. Going forwards costs only the frames
    /// in between, going backwards starts over. A damaged frame repeats the one before it.
    std::span<const std::uint8_t> Picture(int frame);

private:
    struct Stream;

    void ConvertPicture();

    std::unique_ptr<Stream> _stream;
    std::vector<std::uint8_t> _pixels;
    int _decodedFrame = -1;
};

}  // namespace engine

#pragma once

#include <memory>
#include <span>
#include <string>

#include <glm/vec3.hpp>

namespace baker {

/// Encodes frames into an Ogg Theora file in memory.
class TheoraWriter {
public:
    /// Width and height must be multiples of 16.
    TheoraWriter(int width, int height, int framesPerSecond);
    ~TheoraWriter();

    /// `pixels` are sRGB from 0 to 1, top row first.
    void AddFrame(std::span<const glm::vec3> pixels, bool last);

    /// Complete once the last frame has been added.
    const std::string& File() const { return _file; }

private:
    struct Encoder;

    void FlushPages();

    std::unique_ptr<Encoder> _encoder;
    int _width;
    int _height;
    std::string _file;
};

}  // namespace baker

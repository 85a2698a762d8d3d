/*
 * Turns RGB frames into Theora packets and gathers these, as Ogg pages, in a string. The
 * constructor writes the stream's headers, which have to come before any frame. AddFrame then
 * converts a frame to three planes, encodes it and flushes its pages. The encoder carries state
 * from frame to frame, so frames must come in playing order, with the last one marked as such.
 */
#include "baker/video/theora_writer.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include <glm/geometric.hpp>
#include <theora/theoraenc.h>

namespace baker {
namespace {

constexpr int QUALITY = 50;  // Of 63.

/// A plane in studio-range Y'CbCr; each of its samples averages a square of `block` by `block` pixels.
std::vector<unsigned char> Plane(std::span<const glm::vec3> pixels, int width, int block, glm::vec3 weights,
                                 float offset) {
    // Width and height must be multiples of the block, or the sums would reach beyond the row or
    // the picture.
    const int height = int(pixels.size()) / width;
    std::vector<unsigned char> plane;
    for (int y = 0; y < height; y += block) {
        for (int x = 0; x < width; x += block) {
            glm::vec3 sum{0};
            for (int i = 0; i < block * block; ++i) sum += pixels[(y + i / block) * width + x + i % block];
            // White gives a luma of 16 + 219 = 235, and its chroma weights cancel out to leave
            // 128.
            plane.push_back(
                static_cast<unsigned char>(std::lround(offset + glm::dot(sum, weights) / float(block * block))));
        }
    }
    return plane;
}

}  // namespace

struct TheoraWriter::Encoder {
    Encoder() { ogg_stream_init(&stream, 1); }
    // Runs even when the writer's constructor throws, since the member that owns it is complete by
    // then.
    ~Encoder() {
        th_encode_free(context);
        ogg_stream_clear(&stream);
    }

    th_enc_ctx* context = nullptr;
    ogg_stream_state stream{};
};

TheoraWriter::TheoraWriter(int width, int height, int framesPerSecond)
    : _encoder(std::make_unique<Encoder>()), _width(width), _height(height) {
    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = width;
    info.frame_height = info.pic_height = height;
    info.fps_numerator = framesPerSecond;
    info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = QUALITY;
    _encoder->context = th_encode_alloc(&info);
    if (!_encoder->context) throw std::runtime_error("the video encoder refuses this size");

    th_comment comment;
    th_comment_init(&comment);
    // Flushing after each header packet gives it a page of its own, so the first frame starts on a
    // fresh page as Ogg Theora demands.
    for (ogg_packet packet; th_encode_flushheader(_encoder->context, &comment, &packet) > 0;) {
        ogg_stream_packetin(&_encoder->stream, &packet);
        FlushPages();
    }
    th_comment_clear(&comment);
}

TheoraWriter::~TheoraWriter() = default;

void TheoraWriter::AddFrame(std::span<const glm::vec3> pixels, bool last) {
    auto luma = Plane(pixels, _width, 1, {65.481f, 128.553f, 24.966f}, 16);
    // In 4:2:0 each chroma sample covers two by two pixels.
    auto blue = Plane(pixels, _width, 2, {-37.797f, -74.203f, 112.0f}, 128);
    auto red = Plane(pixels, _width, 2, {112.0f, -93.786f, -18.214f}, 128);
    th_ycbcr_buffer planes = {{_width, _height, _width, luma.data()},
                              {_width / 2, _height / 2, _width / 2, blue.data()},
                              {_width / 2, _height / 2, _width / 2, red.data()}};
    if (th_encode_ycbcr_in(_encoder->context, planes) != 0) throw std::runtime_error("a video frame can't be encoded");
    // On the last frame the flag makes the encoder mark its final packet as the end of the stream.
    for (ogg_packet packet; th_encode_packetout(_encoder->context, last, &packet) > 0;) {
        ogg_stream_packetin(&_encoder->stream, &packet);
    }
    FlushPages();
}

void TheoraWriter::FlushPages() {
    // Flushing, unlike the usual page-out, also hands over pages that aren't full yet.
    for (ogg_page page; ogg_stream_flush(&_encoder->stream, &page) != 0;) {
        _file.append(page.header, page.header + page.header_len);
        _file.append(page.body, page.body + page.body_len);
    }
}

}  // namespace baker

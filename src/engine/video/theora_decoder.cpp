/*
 * Collects the packets of an Ogg Theora stream in memory and decodes them to RGBA on demand. The
 * constructor feeds the header packets to libtheora, checks the size and opens a decoding context.
 * Picture then feeds frame packets in order, since a frame can build on those before it, and
 * converts the last one. `_decodedFrame` tells which packet the context has reached, so the two
 * must change together.
 */
#include "engine/video/theora_decoder.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <theora/theoradec.h>

namespace engine {
namespace {

// The identification, comment and setup headers, which come before the first frame.
constexpr int HEADER_PACKETS = 3;
constexpr unsigned MAX_SIDE = 4096;

using Packet = std::vector<unsigned char>;

// Borrows the bytes, so the vector must outlive the packet. libtheora accepts the identification
// header only with `b_o_s` set.
ogg_packet View(Packet& bytes, bool isFirst = false) {
    return {.packet = bytes.data(), .bytes = static_cast<long>(bytes.size()), .b_o_s = isFirst};
}

bool StartsTheora(const ogg_page& page) {
    static constexpr char SIGNATURE[] = "\x80theora";
    // Leaves out the closing zero of the literal, which gives 7 bytes.
    constexpr long length = sizeof(SIGNATURE) - 1;
    return ogg_page_bos(&page) && page.body_len >= length && std::memcmp(page.body, SIGNATURE, length) == 0;
}

/// The packets of the file's first Theora stream.
std::vector<Packet> ReadPackets(std::span<const char> file) {
    std::vector<Packet> packets;
    if (file.empty()) return packets;

    ogg_sync_state sync;
    ogg_sync_init(&sync);
    const long size = static_cast<long>(file.size());
    if (char* buffer = ogg_sync_buffer(&sync, size)) {
        std::ranges::copy(file, buffer);
        ogg_sync_wrote(&sync, size);
    }

    ogg_stream_state stream;
    bool found = false;
    ogg_page page;
    while (const int result = ogg_sync_pageout(&sync, &page)) {
        // Negative means that bytes were skipped to find the next page; zero, that the data is
        // used up.
        if (result < 0) continue;
        if (!found && StartsTheora(page)) found = ogg_stream_init(&stream, ogg_page_serialno(&page)) == 0;
        // libogg refuses pages with another serial number, which drops sound and further streams.
        if (!found || ogg_stream_pagein(&stream, &page) != 0) continue;
        ogg_packet packet;
        while (const int whole = ogg_stream_packetout(&stream, &packet)) {
            // Copied, because the packet points into a buffer that libogg reuses.
            if (whole > 0) packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
    }
    if (found) ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    return packets;
}

// Adding 128, half of 256, rounds to the nearest. White has a luma of 235: 298 * 219 = 65262,
// which becomes 255. The clamp catches colours outside the RGB range.
std::uint8_t ToByte(int fixedPoint) {
    return static_cast<std::uint8_t>(std::clamp((fixedPoint + 128) >> 8, 0, 255));
}

}  // namespace

struct TheoraDecoder::Stream {
    Stream() {
        th_info_init(&info);
        th_comment_init(&comment);
    }

    // Both free functions accept null, so this also works when the headers were never read.
    ~Stream() {
        th_decode_free(context);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    // Starts again before the first frame. The setup is kept for the stream's whole life, so the
    // headers needn't be read again.
    void Rewind() {
        th_decode_free(context);
        context = th_decode_alloc(&info, setup);
        if (!context) throw std::runtime_error("the video's format is not supported");
    }

    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_dec_ctx* context = nullptr;
    std::vector<Packet> packets;
};

TheoraDecoder::TheoraDecoder(std::span<const char> file) : _stream(std::make_unique<Stream>()) {
    Stream& stream = *_stream;
    stream.packets = ReadPackets(file);
    // Also makes sure that the loop below has its three packets.
    if (FrameCount() <= 0) throw std::runtime_error("the file holds no Theora video");
    for (int i = 0; i < HEADER_PACKETS; ++i) {
        ogg_packet header = View(stream.packets[i], i == 0);
        // Zero means that a frame came where a header was due.
        if (th_decode_headerin(&stream.info, &stream.comment, &stream.setup, &header) <= 0) {
            throw std::runtime_error("the video's headers are damaged");
        }
    }
    // The frame is the coded size, the picture the visible part of it. Both are known only after
    // the headers.
    if (stream.info.frame_width > MAX_SIDE || stream.info.frame_height > MAX_SIDE || Width() == 0 || Height() == 0) {
        throw std::runtime_error("the video's size is not supported");
    }
    stream.Rewind();
}

// Defined here because Stream is incomplete in the header.
TheoraDecoder::~TheoraDecoder() = default;

int TheoraDecoder::Width() const {
    return static_cast<int>(_stream->info.pic_width);
}

int TheoraDecoder::Height() const {
    return static_cast<int>(_stream->info.pic_height);
}

int TheoraDecoder::FrameCount() const {
    return static_cast<int>(_stream->packets.size()) - HEADER_PACKETS;
}

double TheoraDecoder::FramesPerSecond() const {
    return static_cast<double>(_stream->info.fps_numerator) / _stream->info.fps_denominator;
}

std::span<const std::uint8_t> TheoraDecoder::Picture(int frame) {
    frame = std::clamp(frame, 0, FrameCount() - 1);
    if (frame == _decodedFrame) return _pixels;
    // From frame 10 back to 4, the packets of frames 0 to 4 are decoded again.
    if (frame < _decodedFrame) {
        _stream->Rewind();
        _decodedFrame = -1;
    }
    while (_decodedFrame < frame) {
        ogg_packet packet = View(_stream->packets[HEADER_PACKETS + ++_decodedFrame]);
        th_decode_packetin(_stream->context, &packet, nullptr);
    }
    ConvertPicture();
    return _pixels;
}

void TheoraDecoder::ConvertPicture() {
    const th_info& info = _stream->info;
    _pixels.resize(static_cast<std::size_t>(Width()) * Height() * 4);
    th_ycbcr_buffer planes{};
    // Without a picture, `_pixels` keeps what it held.
    if (th_decode_ycbcr_out(_stream->context, planes) != 0 || !planes[0].data) return;

    // Chroma is halved both ways in 4:2:0, only across in 4:2:2, and not at all in 4:4:4.
    const int chromaShiftX = info.pixel_fmt == TH_PF_444 ? 0 : 1;
    const int chromaShiftY = info.pixel_fmt == TH_PF_420 ? 1 : 0;
    const int left = static_cast<int>(info.pic_x);
    const int top = static_cast<int>(info.pic_y);
    std::uint8_t* out = _pixels.data();
    // The planes hold the whole coded frame, so rows and columns count from its corner. Chroma is
    // looked up by the same coordinates: row 5 uses chroma row 2 in 4:2:0.
    for (int y = top; y < top + Height(); ++y) {
        const unsigned char* lumas = planes[0].data + y * planes[0].stride;
        const unsigned char* blues = planes[1].data + (y >> chromaShiftY) * planes[1].stride;
        const unsigned char* reds = planes[2].data + (y >> chromaShiftY) * planes[2].stride;
        for (int x = left; x < left + Width(); ++x) {
            // Studio-range BT.601, in 8.8 fixed point.
            const int luma = 298 * (lumas[x] - 16);
            // Chroma is centred on 128, so for greys both differences are 0 and all three channels
            // equal the luma.
            const int blue = blues[x >> chromaShiftX] - 128;
            const int red = reds[x >> chromaShiftX] - 128;
            *out++ = ToByte(luma + 409 * red);
            *out++ = ToByte(luma - 100 * blue - 208 * red);
            *out++ = ToByte(luma + 516 * blue);
            *out++ = 255;
        }
    }
}

}  // namespace engine

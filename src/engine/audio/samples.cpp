/*
 * Loads a WAV file through SDL, refuses formats other than 16-bit mono or stereo, and copies the
 * values out.
 */
#include "engine/audio/samples.h"

#include <memory>

#include <SDL_audio.h>
#include <fmt/format.h>

#include "engine/core/data.h"

namespace engine {

Samples Samples::ReadWav(const std::filesystem::path& path) {
    const auto failure = [&](std::string_view why) { return ContentError(fmt::format("{}: {}", path.string(), why)); };

    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &bytes, &size)) throw failure(SDL_GetError());
    // Owns SDL's buffer from here on, so it is freed on the throw below as well as on return.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, &SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels > 2 || size == 0) {
        throw failure("a sound must hold 16-bit mono or stereo samples");
    }

    const auto* first = reinterpret_cast<const int16_t*>(bytes);
    // `size` is in bytes: 8 bytes make 4 values, or 2 stereo frames.
    return {.values = {first, first + size / sizeof(int16_t)}, .channels = format.channels, .rate = format.freq};
}

}  // namespace engine

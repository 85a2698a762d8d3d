/*
 * Plays samples through OpenAL, either to the speakers or into a loopback device that Render reads
 * from. Both ways of opening first close what was open; then Begin creates the context and makes
 * it current, or closes everything again if that fails. Play records its source in _voices and
 * takes a buffer from BufferOf, and Close releases both. With no device open, Play returns
 * NO_VOICE and Render gives silence.
 */
#include "engine/audio/sound_device.h"

#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/core/per_run.h"

namespace engine {
namespace {

PerRun<SoundDevice> currentDevice;

}  // namespace

struct SoundDevice::Output {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

SoundDevice& SoundDevice::Current() {
    return *currentDevice;
}

SoundDevice::SoundDevice() : _output(std::make_unique<Output>()) {}

SoundDevice::~SoundDevice() {
    Close();
}

bool SoundDevice::OpenSpeakers() {
    Close();
    _output->device = alcOpenDevice(nullptr);
    return Begin(nullptr);
}

bool SoundDevice::OpenLoopback() {
    Close();
    _output->device = alcLoopbackOpenDeviceSOFT(nullptr);
    // The list is pairs of key and value, ended by a zero. It must describe the stereo floats that
    // Render makes room for.
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                             ALC_STEREO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,
                             ALC_FREQUENCY,
                             LOOPBACK_RATE,
                             0};
    return Begin(format);
}

std::vector<float> SoundDevice::Render(float seconds) {
    // A frame holds one value for each of the two channels, hence twice as many values as frames
    // below.
    const int frames = static_cast<int>(seconds * LOOPBACK_RATE);
    std::vector<float> mix(2 * static_cast<size_t>(frames));
    if (_output->device) alcRenderSamplesSOFT(_output->device, mix.data(), frames);
    return mix;
}

void SoundDevice::SetPaused(bool paused) {
    if (!_output->device) return;
    if (paused) {
        alcDevicePauseSOFT(_output->device);
    } else {
        alcDeviceResumeSOFT(_output->device);
    }
}

SoundDevice::Voice SoundDevice::Play(const std::shared_ptr<const Samples>& samples, const VoiceLevels& levels) {
    Voice voice = NO_VOICE;
    if (_output->device) alGenSources(1, &voice);
    if (voice == NO_VOICE) return NO_VOICE;

    _voices.push_back(voice);
    alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(BufferOf(samples)));
    Adjust(voice, levels);
    alSourcePlay(voice);
    return voice;
}

// A pan of 0 puts the source straight ahead at (0, 0, -1), 1 to the right at (1, 0, 0), and 0.6 at
// (0.6, 0, -0.8). Outside -1 to 1 the root would be of a negative number.
void SoundDevice::Adjust(Voice voice, const VoiceLevels& levels) {
    if (!_output->device || voice == NO_VOICE) return;
    alSourcef(voice, AL_GAIN, levels.gain);
    alSourcef(voice, AL_PITCH, levels.pitch);
    alSourcei(voice, AL_LOOPING, levels.loop);
    // A point on the half circle in front of the listener: only its direction counts.
    alSource3f(voice, AL_POSITION, levels.pan, 0, -std::sqrt(1 - levels.pan * levels.pan));
}

void SoundDevice::Stop(Voice voice) {
    if (std::erase(_voices, voice) > 0) alDeleteSources(1, &voice);
}

bool SoundDevice::Begin(const int* attributes) {
    if (_output->device) _output->context = alcCreateContext(_output->device, attributes);
    if (!_output->context) {
        Close();
        return false;
    }
    alcMakeContextCurrent(_output->context);
    alDistanceModel(AL_NONE);
    return true;
}

void SoundDevice::Close() {
    if (_output->context) {
        // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still
        // uses, and both go before their context is destroyed.
        alDeleteSources(static_cast<ALsizei>(_voices.size()), _voices.data());
        for (const auto& [samples, buffer] : _buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_output->context);
    }
    if (_output->device) alcCloseDevice(_output->device);
    _voices.clear();
    _buffers.clear();
    *_output = {};
}

unsigned SoundDevice::BufferOf(const std::shared_ptr<const Samples>& samples) {
    const auto [entry, isNew] = _buffers.try_emplace(samples, 0);
    // The same samples are uploaded once; later voices share the buffer.
    if (isNew) {
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, samples->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     samples->values.data(), static_cast<ALsizei>(samples->values.size() * sizeof(int16_t)),
                     samples->rate);
    }
    return entry->second;
}

}  // namespace engine

/*
 * Registers by name the methods that play fixed sounds, so that animation clips and other callers
 * can reach them.
 */
#include "foundation/audio/audio_cues.h"

using namespace engine;

void AudioOnAnimationEvent::Describe(Fields<AudioOnAnimationEvent>& fields) {
    using Cues = AudioOnAnimationEvent;
    // The strings are what callers use, so renaming one breaks the clips that call it.
    fields.Add("stepsVolume", &Cues::stepsVolume)
        .Method("BodyKick1", &Cues::BodyKick1)
        .Method("BodyKick2", &Cues::BodyKick2)
        .Method("BodyKick3", &Cues::BodyKick3)
        .Method("BodyKick4", &Cues::BodyKick4)
        .Method("HitWall", &Cues::HitWall)
        .Method("BodyFall", &Cues::BodyFall)
        .Method("Trampoline", &Cues::Trampoline)
        .Method("JumpToFeet", &Cues::JumpToFeet)
        .Method("SwooshJump", &Cues::SwooshJump)
        .Method("RunStep", &Cues::RunStep)
        .Method("WalkStep", &Cues::WalkStep)
        .Method("BlockSteps", &Cues::BlockSteps);
}

// Silent until the time set by BlockSteps; that time starts at 0, so steps sound from the
// beginning. Unlike the other cues, steps pass no position of their own.
void AudioOnAnimationEvent::PlayStep(std::string_view key) const {
    if (Time::Now() >= _stepsAllowedTime) AudioManager::PlayOneShot(key, {}, stepsVolume);
}

void AudioRating::Describe(Fields<AudioRating>& fields) {
    fields.Method("Rating", &AudioRating::Rating).Method("RatingComplete", &AudioRating::RatingComplete);
}

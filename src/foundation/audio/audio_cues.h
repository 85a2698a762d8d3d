#pragma once

#include "foundation/audio/audio_manager.h"
#include "foundation/ui/button_click_handler.h"

// Components that play a fixed sound when something calls them.

/// Sits beside a character's animator, whose clips call it by name.
class AudioOnAnimationEvent : public engine::Component {
public:
    static void Describe(engine::Fields<AudioOnAnimationEvent>& fields);

    void BodyKick1() { PlayHere("BODY_KICK_1"); }
    void BodyKick2() { PlayHere("BODY_KICK_2"); }
    void BodyKick3() { PlayHere("BODY_KICK_3"); }
    void BodyKick4() { PlayHere("BODY_KICK_4"); }
    void HitWall() { PlayHere("HITTING_THE_WALL"); }
    void BodyFall() { PlayHere("BODY_FALL"); }
    void Trampoline() { PlayHere("TRAMPOLINE"); }
    void JumpToFeet() { PlayHere("JUMP_TO_THE_FEET"); }
    void SwooshJump() { PlayHere("SWOOSH_TO_JUMP"); }
    void RunStep() { PlayStep("RUN_STEP"); }
    void WalkStep() { PlayStep("WALK_STEP"); }
    /// Silences the steps, and nothing else, for a while.
    void BlockSteps(float duration) { _stepsAllowedTime = engine::Time::Now() + duration; }

    float stepsVolume = 1;

private:
    void PlayHere(std::string_view key) const { AudioManager::PlayOneShot(key, Owner().Position()); }
    void PlayStep(std::string_view key) const;

    float _stepsAllowedTime = 0;
};

class AudioRating : public engine::Component {
public:
    static void Describe(engine::Fields<AudioRating>& fields);

    void Rating() { AudioManager::PlayOneShot("RATING"); }
    void RatingComplete() { AudioManager::PlayOneShot("RATING_COMPLETE"); }
};

/// On every button of the kit. The SDK's screens use the kit too, and don't depend on the game's sound.
class ButtonWithAudioOnClick : public ButtonClickHandler {
    void ClickHandler() override {
        if (AudioManager::HasStarted()) AudioManager::PlayOneShot("CLICK_BUTTON");
    }
};

#pragma once

#include "engine/core/enum.h"

// clang-format off
/// Each member's name is that of a trigger in the characters' animators (`IsSlide` of a bool). `None` is no trigger.
NAMED_ENUM(AnimationState,
    Idle, Walk, Shimra, Run, StepJump, StepFall, HitFall, Fall, HoleJump, HoleGetStuck, Sneak, Jump, JumpGround,
    PunchinWall, BeamWalk, BeamFallRight, BeamFallLeft, TrampolineStart, TrampolineStop, TrampolineGround, StandUp,
    PunchAssLeft, PunchAssRight, HitAssLeft, HitAssRight, RunTreadmill, SlideChute_Begin, SlideChute_End, Play, Stop,
    Punch, PunchLeft, PunchRight, HitLeft, HitRight, StrafeLeft, StrafeRight, Shimra_SexyDance, Roll, FallFront,
    FallFrontStandUp, FallFrontJump, FallFan, Get, Open_Pose, Open, Complete, CompleteModel, OpenBox, CompleteIdle, Hit,
    IsSlide, WalkMeta, Idle_Bottle, Run_Bottle, Idle_LittleBottle, Walk_LittleBottle, Seat_Sofa, Assistant_IdlePlanshet,
    AssistantRun, Assistant_RunBottle, Idle_Bottle_Error, SecretarComputer, Idle_Error, Idle_v03, Sit_sofa_idle, None,
    DroneMount, DroneDismount, DroneFly, DroneIdle);
// clang-format on

/// The triggers of the fight animators that the others don't have.
NAMED_ENUM(AnimationStateFight, IdleSlap);

/// The names of the animators' number parameters.
NAMED_ENUM(AnimationParametrs, AnimSpeed, Run_id, Run_Speed, Hit_Num, RunWin, AssSize, ID, DroneTurn);

/// Which of a skin's animator controllers a character uses.
NAMED_ENUM(AnimationsSet, Action, Shimra, Meta, Slap, Other = 5, SlapEnemy);

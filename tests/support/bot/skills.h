#pragma once

#include <functional>
#include <vector>

// What the bot knows of the game. Each obstacle and screen has a skill in a file of its area, listed in skills.cpp.

namespace bot {

class Bot;
class Steering;

/// Asked in every frame of the run: marks what it sees ahead.
using SteeringSkill = std::function<void(Steering&)>;
/// Asked in every other frame, with the finger up. If its screen or moment has come it acts, which takes at least a
/// frame, and returns true; the skills after it are then not asked.
using ScreenSkill = std::function<bool(Bot&)>;

std::vector<SteeringSkill> AllSteeringSkills();
std::vector<ScreenSkill> AllScreenSkills();

}  // namespace bot

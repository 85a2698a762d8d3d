/*
 * Reads animation clips from recipes and bakes them into sampled channels for a skeleton. Time is
 * a share of the clip, and becomes seconds only for events and baked keys. The constructor merges
 * a clip with those that it is like, then reads its keys into one track for each control, and its
 * waves and events. At works out the controls for one time from tracks and waves; Baked calls it
 * for sample after sample and lets SolvePose turn controls into a pose.
 */
#include "baker/clip/clip.h"

#include <algorithm>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "baker/clip/puppet.h"

namespace baker {
namespace {

// A clip of 2 seconds gets 60 samples; one of 0.5 seconds would get 15 and is raised to 32.
constexpr float SAMPLES_PER_SECOND = 30;
/// Short clips are the fast ones, and need their samples closer together.
constexpr int FEWEST_SAMPLES = 32;
/// Deeper than this, recipes that build on each other must be going round in a circle.
constexpr int DEEPEST_BASE = 8;

/// The recipe that `name` stands for, `depth` steps down a chain of recipes that build on each other.
Recipe Base(const Recipe& name, const Recipe& library, int depth) {
    const Recipe base = library[name.Text()];
    if (!base) name.Fail(fmt::format("there is no '{}'", name.Text()));
    // The depth counts from 0, so nine steps pass and the tenth fails. Without a limit, two
    // recipes that name each other would never end.
    if (depth > DEEPEST_BASE) name.Fail(fmt::format("'{}' is built on itself", name.Text()));
    return base;
}

Recipe WithBases(const Recipe& clip, const Recipe& file, int depth = 0) {
    return clip["like"] ? clip.Over(WithBases(Base(clip["like"], file, depth), file, depth + 1)) : clip;
}

/// A pose's name, or a map of changes to the pose that it names (or else to "stand").
Controls ReadPose(const Recipe& pose, const Recipe& poses, int depth = 0) {
    if (pose.IsScalar()) return ReadPose(Base(pose, poses, depth), poses, depth + 1);
    Controls controls{};
    if (pose["pose"]) {
        controls = ReadPose(pose["pose"], poses, depth);
    } else if (pose.Key() != "stand") {
        // A pose without a base starts from "stand", and "stand" itself from zeros; that exception
        // ends the recursion.
        controls = ReadPose(poses["stand"], poses, depth);
    }
    const ControlChanges changes = ReadControls(pose, "pose");
    for (int control = 0; control < CONTROL_COUNT; ++control) {
        controls[control] = changes[control].value_or(controls[control]);
    }
    return controls;
}

struct Moment {
    float time = -1;
    Ease ease = Ease::Smooth;
};

/// From a key such as "0.25" or "0.25 back".
Moment ReadMoment(const Recipe& key) {
    static const std::map<std::string, Ease> EASES = {
        {"", Ease::Smooth}, {"linear", Ease::Linear}, {"in", Ease::In}, {"out", Ease::Out}, {"back", Ease::Back}};
    std::istringstream words(key.Key());
    float time = 0;
    if (!(words >> time) || time < 0 || time > 1) key.Fail("a time is a share of the clip, from 0 to 1");
    // The ease stays empty for a key such as "0.25", which the map takes as Smooth.
    std::string ease;
    words >> ease;
    if (!EASES.contains(ease)) key.Fail("an ease is linear, in, out or back");
    return {time, EASES.at(ease)};
}

// A quaternion and its negative are the same turn, but blending two with a negative dot product
// goes the long way round. The comparison is with the last stored value, already reversed if need
// be, so neighbouring keys stay on the same side.
void AddKey(Channel& channel, float time, vec4 value) {
    const bool turnsTheLongWay = channel.property == Channel::Property::Rotation && !channel.values.empty() &&
                                 glm::dot(value, channel.values.back()) < 0;
    channel.times.push_back(time);
    channel.values.push_back(turnsTheLongWay ? -value : value);
}

// Two keys are enough for a value that stays within 1e-5 of the first. The last time is kept, so
// the channel still spans the clip.
void KeepOnlyEndsIfStill(Channel& channel) {
    const auto still = [&](vec4 value) { return glm::distance(value, channel.values.front()) < 1e-5f; };
    if (!std::ranges::all_of(channel.values, still)) return;
    channel.times = {channel.times.front(), channel.times.back()};
    channel.values.resize(2);
}

}  // namespace

Clip::Clip(const Recipe& written, const Recipe& file, const Recipe& poses) : _name(written.Key()) {
    const Recipe recipe = WithBases(written, file);
    recipe.AllowOnly("like length loop alternate mirror pose keys waves events");
    _length = recipe["length"].Float();
    if (_length <= 0) recipe["length"].Fail("'length' must be above zero");
    _alternates = recipe["alternate"].Bool(false);
    _loops = recipe["loop"].Bool(_alternates);
    _mirrored = recipe["mirror"].Bool(false);
    // The settings above must be read first: keys and waves are checked against _loops, and events
    // are scaled by _length.
    ReadKeys(recipe["keys"], ReadPose(recipe["pose"], poses), poses);
    ReadWaves(recipe["waves"]);
    ReadEvents(recipe["events"]);
}

void Clip::ReadKeys(const Recipe& keys, const Controls& rest, const Recipe& poses) {
    // Starting below zero lets the first key stand at 0. Equal times are refused like falling
    // ones.
    float previous = -1;
    for (const Recipe& key : keys.Items()) {
        const auto [time, ease] = ReadMoment(key);
        if (time <= previous) key.Fail("keys must be in order of time");
        if (_loops && time == 1) key.Fail("a loop ends on its key at 0");
        previous = time;

        // A key that names a pose sets every control; any other sets those that it names.
        ControlChanges changes;
        if (key.IsScalar() || key["pose"]) {
            std::ranges::copy(ReadPose(key, poses), changes.begin());
        } else {
            changes = ReadControls(key, "pose");
        }
        for (int control = 0; control < CONTROL_COUNT; ++control) {
            if (const auto& change = changes[control]) _tracks[control].Add(time, *change, ease);
        }
    }
    // This runs for controls without keys too, and hands each track the rest pose's value.
    for (int control = 0; control < CONTROL_COUNT; ++control) _tracks[control].Close(rest[control], _loops);
}

void Clip::ReadWaves(const Recipe& waves) {
    for (const Recipe& wave : waves.Items()) {
        const float cycles = wave["cycles"].Float(1);
        // With whole cycles the cosine is the same at 0 and 1, so the wave doesn't jump where the
        // loop starts again.
        if (_loops && cycles != std::round(cycles)) wave.Fail("in a loop, 'cycles' must be whole");
        _waves.push_back({cycles, wave["peak"].Float(0), ReadControls(wave, "cycles peak")});
    }
}

void Clip::ReadEvents(const Recipe& events) {
    for (const Recipe& event : events.Items()) {
        // A key of "0.25" in a clip of 2 seconds puts the event at 0.5 seconds. The text "Step 2"
        // gives the method Step and the argument 2; without a number the argument is left as it
        // was.
        AnimationEvent& read = _events.emplace_back(ReadMoment(event).time * _length);
        std::istringstream words(event.Text());
        words >> read.method;
        if (float argument = 0; words >> argument) read.argument = argument;
    }
}

Numbers Clip::Sample(int control, float time) const {
    Numbers value = _tracks[control].At(time);
    for (const Wave& wave : _waves) {
        const auto& sizes = wave.sizes[control];
        if (!sizes) continue;
        // The wave is highest at peak / cycles and again every 1 / cycles after that: 2 cycles
        // with a peak of 0.5 are highest at 0.25 and 0.75.
        const float height = std::cos(TAU * (time * wave.cycles - wave.peak));
        for (size_t i = 0; i < value.size(); ++i) value[i] += height * (*sizes)[i];
    }
    return value;
}

Controls Clip::At(float time) const {
    Controls controls;
    for (int control = 0; control < CONTROL_COUNT; ++control) controls[control] = Sample(control, time);
    if (_alternates) {
        // Each of these takes the control that follows it in the enumeration, half a clip ahead:
        // at 0.25 it reads 0.75. The enumeration must therefore keep such pairs together, and the
        // time passed to Sample can reach 1.5.
        for (Control left : {FootL, ArmL, HoldL}) controls[left] = Sample(left + 1, time + 0.5f);
    }
    return _mirrored ? Mirrored(controls) : controls;
}

Model Clip::Baked(const Model& skeleton) const {
    Animation animation{.name = _name, .loop = _loops, .events = _events};
    // Positions are written for these two bones only; others get rotations alone.
    for (const char* bone : {"Hips", "Bottles"}) {
        animation.channels.push_back({skeleton.Find(bone), Channel::Property::Position});
    }
    // The bones solved at time 0 settle the rotation channels for the whole clip, so SolvePose
    // must give the same bones at every time.
    for (const auto& [bone, unused] : SolvePose(skeleton, At(0))) {
        animation.channels.push_back({skeleton.Find(bone), Channel::Property::Rotation});
    }

    const int samples = std::max(FEWEST_SAMPLES, int(std::ceil(_length * SAMPLES_PER_SECOND)));
    // Both ends are sampled, so there is one key more than samples, and the last falls on the
    // clip's full length.
    for (int sample = 0; sample <= samples; ++sample) {
        const float time = float(sample) / float(samples);
        const Model posed = Posed(skeleton, SolvePose(skeleton, At(time)));
        for (Channel& channel : animation.channels) {
            const Node& node = posed.nodes[channel.node];
            const vec4 rotation{node.rotation.x, node.rotation.y, node.rotation.z, node.rotation.w};
            AddKey(channel, time * _length,
                   channel.property == Channel::Property::Position ? vec4(node.position, 0) : rotation);
        }
    }
    std::ranges::for_each(animation.channels, KeepOnlyEndsIfStill);

    // The nodes are those of the skeleton as given, not of a posed sample; the movement is in the
    // channels alone.
    Model model{.nodes = skeleton.nodes, .animations = {animation}};
    // Nothing is skinned to a clip's nodes.
    for (Node& node : model.nodes) node.isBone = false;
    return model;
}

std::vector<Clip> ReadClips(const Recipe& file, const Recipe& poses) {
    std::vector<Clip> clips;
    // The whole file goes along with each recipe, so 'like' may name a clip that is written
    // further down.
    for (const Recipe& recipe : file.Items()) clips.emplace_back(recipe, file, poses);
    return clips;
}

}  // namespace baker

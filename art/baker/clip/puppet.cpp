#include "baker/clip/puppet.h"

#include <algorithm>
#include <limits>

namespace baker {
namespace {

constexpr vec3 RIGHT{1, 0, 0}, UP{0, 1, 0}, FORWARD{0, 0, 1};

/// How far the sole reaches behind the ankle.
constexpr float HEEL = 0.07f;
/// A limb stops just short of straight, where its joint would snap.
constexpr float LONGEST_REACH = 0.995f;
/// The toes stay flat on the floor while the heel rises by up to so many degrees.
constexpr float TOE_BEND = 45;
/// The share of an arm's rise above level by which its shoulder follows.
constexpr float SHOULDER_RISE = 0.16f;

/// A ball around a bone that stands for the flesh when it touches the floor.
struct Pad {
    const char* bone;
    vec3 offset;
    float radius;
};

constexpr Pad PADS[] = {{"Hips", {0, -0.03f, 0}, 0.16f},
                        {"Spine1", {0, 0.05f, 0}, 0.13f},
                        {"Head", {0, 0.19f, 0}, 0.2f},
                        {"Leg_L", {}, 0.07f},
                        {"Leg_R", {}, 0.07f},
                        {"Hand_L", {}, 0.03f},
                        {"Hand_R", {}, 0.03f}};

struct Side {
    const char* suffix;
    float sign;  ///< Of x, outwards.
    Control foot, arm, hold;
};

constexpr Side SIDES[] = {{"_L", -1, FootL, ArmL, HoldL}, {"_R", 1, FootR, ArmR, HoldR}};

quat About(vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

vec3 Vector(const Numbers& numbers) {
    return {numbers[0], numbers[1], numbers[2]};
}

quat Share(quat turn, float share) {
    return glm::slerp(NO_TURN, turn, share);
}

/// Two bones that hang straight down at rest, joined by a hinge about x.
struct Limb {
    float upper;
    float lower;

    struct Bend {
        quat upper;
        float joint;  ///< Degrees.
    };

    /// Brings the limb's end to `target` (from its root) with the hinge near `hinge`. A knee `folds` +1, an elbow -1.
    Bend Reach(vec3 target, vec3 hinge, float folds) const {
        const float distance = glm::clamp(glm::length(target), 0.1f, (upper + lower) * LONGEST_REACH);
        const auto corner = [](float a, float b, float opposite) {
            return glm::degrees(std::acos(glm::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.f, 1.f)));
        };
        const vec3 up = -Direction(target, -UP);
        const vec3 forward = Direction(glm::cross(hinge, up), FORWARD);
        const quat aimed = glm::quat_cast(mat3(glm::cross(up, forward), up, forward));
        return {aimed * About(RIGHT, -folds * corner(upper, distance, lower)),
                folds * (180 - corner(upper, lower, distance))};
    }
};

class Puppet {
public:
    Puppet(const Model& skeleton, const Controls& controls)
        : _skeleton(skeleton), _rest(skeleton.Placements()), _controls(controls) {}

    Pose Solve() {
        // The game turns the root for somersaults and counts on clips to set it back.
        _pose["Root"] = {};
        PoseTrunk();
        for (const Side& side : SIDES) LowerHipsToReach(side);
        for (const Side& side : SIDES) {
            PoseLeg(side);
            PoseArm(side);
        }
        PoseCarriedThing();
        BonePose& hips = _pose["Hips"];
        hips.turn = Euler(Vector(_controls[Turn])) * hips.turn;
        hips.move = About(UP, _controls[Turn][1]) * hips.move;
        const float lowest = LowestPoint();
        hips.move.y -= lowest < 0 ? lowest : lowest * _controls[Ground][0];
        hips.move += Vector(_controls[Move]);
        return _pose;
    }

private:
    struct Frame {
        vec3 position;
        quat turn;  ///< From rest.
    };

    vec3 Rest(const std::string& bone) const { return _rest.at(_skeleton.Find(bone))[3]; }

    /// Where the pose so far has carried a bone.
    Frame Now(const std::string& bone) const {
        const int parent = _skeleton.nodes.at(_skeleton.Find(bone)).parent;
        if (parent < 0) return {Rest(bone), NO_TURN};
        const std::string& parentName = _skeleton.nodes[parent].name;
        const Frame above = Now(parentName);
        const BonePose own = _pose.contains(bone) ? _pose.at(bone) : BonePose();
        return {above.position + above.turn * (Rest(bone) - Rest(parentName) + own.move), above.turn * own.turn};
    }

    Limb LimbOf(const Side& side, const std::string& root, const std::string& joint, const std::string& end) const {
        return {glm::distance(Rest(root + side.suffix), Rest(joint + side.suffix)),
                glm::distance(Rest(joint + side.suffix), Rest(end + side.suffix))};
    }

    static std::string Bone(const char* name, const Side& side) { return std::string(name) + side.suffix; }

    void PoseTrunk() {
        const quat pelvis = Euler(Vector(_controls[Pelvis]));
        const quat chest = Euler(Vector(_controls[Chest]));
        _pose["Hips"] = {pelvis, Vector(_controls[Hips])};
        _pose["Spine"].turn = _pose["Spine1"].turn = Share(glm::inverse(pelvis) * chest, 0.5f);
        _pose["Neck"].turn = _pose["Head"].turn = Share(glm::inverse(chest) * Euler(Vector(_controls[Head])), 0.5f);
    }

    /// The foot rolls on its ball or its heel, so that its height is that of the part nearest to the floor.
    Frame Ankle(const Side& side) const {
        const Numbers& foot = _controls[side.foot];
        const vec3 rest = Rest(Bone("Foot", side));
        const vec3 pivot = foot[3] > 0 ? Rest(Bone("Toe", side)) - rest : vec3(0, -rest.y, -HEEL);
        const quat heading = About(UP, side.sign * foot[4]);
        const quat turn = heading * About(RIGHT, foot[3]);
        return {vec3(side.sign * foot[0], foot[1] + rest.y, foot[2]) + heading * pivot - turn * pivot, turn};
    }

    void LowerHipsToReach(const Side& side) {
        const Limb leg = LimbOf(side, "UpLeg", "Leg", "Foot");
        const float reach = (leg.upper + leg.lower) * LONGEST_REACH;
        const vec3 span = Now(Bone("UpLeg", side)).position - Ankle(side).position;
        // A leg that is stretched out level is not being stood on.
        const float aside = std::min(glm::length(vec2(span.x, span.z)), 0.7f * reach);
        _pose["Hips"].move.y -= std::max(0.0f, span.y - std::sqrt(reach * reach - aside * aside));
    }

    void PoseLeg(const Side& side) {
        const Numbers& foot = _controls[side.foot];
        const Frame ankle = Ankle(side);
        const vec3 hinge = About(UP, side.sign * (foot[4] + foot[5])) * RIGHT;
        const Limb::Bend bend =
            LimbOf(side, "UpLeg", "Leg", "Foot").Reach(ankle.position - Now(Bone("UpLeg", side)).position, hinge, 1);
        const quat knee = About(RIGHT, bend.joint);
        _pose[Bone("UpLeg", side)].turn = glm::inverse(Now("Hips").turn) * bend.upper;
        _pose[Bone("Leg", side)].turn = knee;
        _pose[Bone("Foot", side)].turn = glm::inverse(bend.upper * knee) * ankle.turn;
        _pose[Bone("Toe", side)].turn = About(RIGHT, -glm::clamp(foot[3], 0.0f, TOE_BEND) * Ramp(0.1f, 0, foot[1]));
    }

    void PoseArm(const Side& side) {
        const auto [forward, out, inward, elbow, wrist, fist] = _controls[side.arm];
        quat upper = About(RIGHT, -forward) * About(FORWARD, side.sign * out) * About(UP, -side.sign * inward);
        float joint = -elbow;

        const float rise = glm::degrees(std::asin(glm::clamp((upper * -UP).y, 0.0f, 1.0f)));
        const quat shoulder = About(FORWARD, side.sign * (_controls[Shrug][0] + rise * SHOULDER_RISE));
        _pose[Bone("Shoulder", side)].turn = shoulder;

        if (const Numbers& hold = _controls[side.hold]; hold[3] > 0) {
            const quat chest = Now("Spine1").turn;
            const vec3 target = vec3(side.sign * hold[0], hold[1], hold[2]) - Now(Bone("Arm", side)).position;
            const Limb::Bend bend =
                LimbOf(side, "Arm", "ForeArm", "Finger_b_00").Reach(glm::inverse(chest) * target, upper * RIGHT, -1);
            upper = glm::slerp(upper, bend.upper, hold[3]);
            joint = glm::mix(joint, bend.joint, hold[3]);
        }
        _pose[Bone("Arm", side)].turn = glm::inverse(shoulder) * upper;
        _pose[Bone("ForeArm", side)].turn = About(RIGHT, joint);
        _pose[Bone("Hand", side)].turn = About(FORWARD, side.sign * wrist * (1 - _controls[side.hold][3]));
        _pose[Bone("Finger_b_00", side)].turn = About(FORWARD, -side.sign * fist);
    }

    /// The bone that carries bottles also carries a bar: level, halfway between the grips.
    void PoseCarriedThing() {
        const Frame resting = Now("Bottles");
        const vec3 between = (Now("Finger_b_00_L").position + Now("Finger_b_00_R").position) / 2.0f;
        const quat level = glm::inverse(resting.turn);
        const float share = _controls[Carry][0];
        _pose["Bottles"] = {Share(level, share), level * (between - resting.position) * share};
    }

    float LowestPoint() const {
        float lowest = std::numeric_limits<float>::max();
        const auto touch = [&](const std::string& bone, vec3 offset, float radius) {
            const Frame frame = Now(bone);
            lowest = std::min(lowest, (frame.position + frame.turn * offset).y - radius);
        };
        for (const Pad& pad : PADS) touch(pad.bone, pad.offset, pad.radius);
        for (const Side& side : SIDES) {
            touch(Bone("Foot", side), {0, -Rest(Bone("Foot", side)).y, -HEEL}, 0);
            touch(Bone("Toe", side), {}, Rest(Bone("Toe", side)).y);
        }
        return lowest;
    }

    const Model& _skeleton;
    std::vector<mat4> _rest;
    const Controls& _controls;
    Pose _pose;
};

}  // namespace

Pose SolvePose(const Model& skeleton, const Controls& controls) {
    return Puppet(skeleton, controls).Solve();
}

}  // namespace baker

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/assets/assets.h"
#include "engine/core/math.h"

namespace engine {

/// What a track animates, seen from the animator's object.
struct TrackTarget {
    enum class Property { Position, Orientation, Euler, Scale, Active, Field };

    std::string path;
    Property property = Property::Position;
    std::string component;  ///< Of a `Field`, like `field`.
    std::string field;

    auto operator<=>(const TrackTarget&) const = default;
};

/// One value over time. Whatever the value's type, it travels as up to four numbers.
struct Track {
    struct Key {
        float time = 0;
        Ease ease = Ease::Linear;  ///< Of the way to this key.
        Vec4 value{0};
    };

    Vec4 Sample(float seconds) const;

    TrackTarget target;
    std::vector<Key> keys;    ///< At least one, ascending in time.
    Vec4 parts{1};            ///< 1 for each of the four numbers that the track sets, else 0.
    bool isRelative = false;  ///< The keys are added to the authored value.
    std::string where;        ///< The file and line of a keyed track, for errors.
};

struct ClipEvent {
    float time = 0;
    std::string method;
    Data argument;
};

/// A piece of animation: baked for bones (clips/NAME.glb) or keyed by hand (clips/NAME.yaml).
class Clip final : public Asset {
public:
    static constexpr const char* FOLDER = "clips";

    static std::unique_ptr<Clip> Load(const std::string& name);
    static std::unique_ptr<Clip> FromKeys(const Data& data);

    std::string name;  ///< Without folders.
    float length = 0;
    bool loops = false;
    bool movesBones = false;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;  ///< Ascending in time, none after the end.
};

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "baker/clip/track.h"
#include "baker/model/model.h"

namespace baker {

/// A movement of the skeleton, as written in art/clips.
class Clip {
public:
    /// `file` holds the clips that this one may be `like`, and `poses` the named poses.
    Clip(const Recipe& recipe, const Recipe& file, const Recipe& poses);

    const std::string& Name() const { return _name; }
    bool Loops() const { return _loops; }

    /// The pose at a share of the clip's length.
    Controls At(float time) const;

    /// The skeleton with this clip as its one animation.
    Model Baked(const Model& skeleton) const;

private:
    /// A sine that is added to the keys.
    struct Wave {
        float cycles;
        float peak;  ///< The share of a cycle at which it is highest.
        ControlChanges sizes;
    };

    void ReadKeys(const Recipe& keys, const Controls& rest, const Recipe& poses);
    void ReadWaves(const Recipe& waves);
    void ReadEvents(const Recipe& events);
    Numbers Sample(int control, float time) const;

    std::string _name;
    float _length = 0;
    bool _loops = false;
    bool _alternates = false;
    bool _mirrored = false;
    std::array<Track, CONTROL_COUNT> _tracks;
    std::vector<Wave> _waves;
    std::vector<AnimationEvent> _events;
};

/// Every clip of one file of art/clips.
std::vector<Clip> ReadClips(const Recipe& file, const Recipe& poses);

}  // namespace baker

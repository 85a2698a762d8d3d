#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/object.h"

namespace engine {

/// Every value that the clips of one animator have touched: where it lives, what it was at first, and the sheets on
/// which clips are sampled and mixed before the result is written to the objects.
class AnimatedValues {
public:
    enum Sheet { RESULT, FADING, SPARE, SHEET_COUNT };

    /// Finds what the clip animates below `root`, once, and notes the present values as the authored ones.
    /// A bone that is missing is skipped; anything else is logged as well.
    const std::vector<int>& Bind(const Clip& clip, Object& root);

    /// Fills `sheet` with the authored values and, over them, with those of `clip` if there is one.
    void Sample(Sheet sheet, const Clip* clip, float share, Object& root);
    /// Moves `sheet` the share `weight` of the way to `other`.
    void Mix(Sheet sheet, Sheet other, float weight);
    void Copy(Sheet to, Sheet from);

    /// Writes what has been sampled since the last time. What no clip keys any more is written until no fade is
    /// under way, which puts its authored value back, and is then left alone.
    void Write(bool isFading);

private:
    static constexpr int NOWHERE = -1;

    struct Slot {
        TrackTarget::Property property;
        bool isKeyed = false;
        bool isHeld = false;
        Ref<Object> object;
        Ref<Component> component;  ///< Of a field.
        FieldAccess field;
        Vec4 parts{0};  ///< Those that some track sets.
        Vec4 authored{0};
        std::array<Vec4, SHEET_COUNT> sheets{};

        Vec4 Read() const;
        void Write(Vec4 value) const;
    };

    int SlotOf(const Track& track, Object& root);
    static Slot Locate(const TrackTarget& target, Object& root);

    std::vector<Slot> _slots;
    std::map<TrackTarget, int> _slotOfTarget;
    std::map<const Clip*, std::vector<int>> _slotsOfClip;  ///< One for each track.
};

}  // namespace engine

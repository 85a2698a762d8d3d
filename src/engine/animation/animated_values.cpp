/*
 * Keeps the values that an animator's clips drive and carries them from tracks to objects. Bind
 * resolves each track to a slot once, and tracks with the same target share a slot. Sample fills
 * one sheet of the slots, Mix and Copy combine sheets, and Write puts the RESULT sheet on the
 * objects. Values of every kind travel as a Vec4, so only rotations need special care when mixed.
 * A slot reads its authored value when it is made, before anything is written through it.
 */
#include "engine/animation/animated_values.h"

#include <optional>

namespace engine {
namespace {

using Property = TrackTarget::Property;

/// Nothing for a type that clips can't animate.
std::optional<Vec4> ReadField(const FieldAccess& field) {
    if (const auto* number = field.As<float>()) return Vec4(*number);
    if (const auto* color = field.As<Color>()) return color->ToVec4();
    if (const auto* vector = field.As<Vec2>()) return Vec4(*vector, 0, 0);
    if (const auto* vector = field.As<Vec3>()) return Vec4(*vector, 0);
    if (const auto* vector = field.As<Vec4>()) return *vector;
    if (const auto* whole = field.As<int>()) return Vec4(static_cast<float>(*whole));
    if (const auto* flag = field.As<bool>()) return Vec4(static_cast<float>(*flag));
    return std::nullopt;
}

bool AsFlag(Vec4 value) {
    return value.x >= 0.5f;
}

/// Returns whether the field has changed.
bool WriteField(const FieldAccess& field, Vec4 value) {
    // The old value comes back from the exchange, so the comparison tells whether the assignment
    // made a difference.
    const auto assign = [](auto& target, auto next) { return std::exchange(target, next) != next; };
    if (auto* number = field.As<float>()) return assign(*number, value.x);
    if (auto* color = field.As<Color>()) return assign(*color, Color{value.r, value.g, value.b, value.a});
    if (auto* vector = field.As<Vec2>()) return assign(*vector, Vec2(value));
    if (auto* vector = field.As<Vec3>()) return assign(*vector, Vec3(value));
    if (auto* vector = field.As<Vec4>()) return assign(*vector, value);
    if (auto* whole = field.As<int>()) return assign(*whole, RoundToInt(value.x));
    // Bool is the one type left that ReadField accepts, and Locate refuses fields that it can't
    // read, so the pointer is not tested.
    return assign(*field.As<bool>(), AsFlag(value));
}

// Takes the replacement where `parts` is 1 and keeps the value where it is 0: (1, 2, 3, 0) with
// (9, 9, 9, 9) and parts (0, 1, 0, 0) gives (1, 9, 3, 0).
Vec4 Replace(Vec4 value, Vec4 replacement, Vec4 parts) {
    return value * (1.0f - parts) + replacement * parts;
}

}  // namespace

Vec4 AnimatedValues::Slot::Read() const {
    switch (property) {
        case Property::Position: return {object->LocalPosition(), 0};
        case Property::Scale: return {object->LocalScale(), 0};
        case Property::Active: return Vec4(static_cast<float>(object->IsActive()));
        case Property::Field: return ReadField(field).value_or(Vec4(0));  // A slot is only made for a readable field.
        case Property::Euler: {
            // Keys are written around zero, so a fade from 350 degrees must not go the long way.
            const Vec3 degrees = object->LocalEuler();
            return {DeltaAngle(0, degrees.x), DeltaAngle(0, degrees.y), DeltaAngle(0, degrees.z), 0};
        }
        case Property::Orientation: break;
    }
    const Quat& rotation = object->LocalRotation();
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

void AnimatedValues::Slot::Write(Vec4 value) const {
    if (!object || (field && !component)) return;
    // Angles don't read back as they were written, so their other parts keep the authored values.
    if (parts != Vec4(1) && property != Property::Euler) value = Replace(Read(), value, parts);
    switch (property) {
        case Property::Position: object->SetLocalPosition(value); break;
        case Property::Scale: object->SetLocalScale(value); break;
        case Property::Euler: object->SetLocalEuler(value); break;
        case Property::Orientation:
            // Mixing works on each number alone and leaves a quaternion shorter than 1, so it is
            // normalised here. The constructor takes w first, while the sheets hold it last.
            object->SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
            break;
        case Property::Active:
            if (object->IsActive() != AsFlag(value)) object->SetActive(AsFlag(value));
            break;
        case Property::Field:
            // The component is told only of a real change, so a clip that holds a field still does
            // not notify it in each frame.
            if (WriteField(field, value)) component->FieldsAnimated();
            break;
    }
}

// Returns a slot without an object when the target can't be found or its field has a type that
// clips can't animate. The first component of the wanted type that has the field is used.
AnimatedValues::Slot AnimatedValues::Locate(const TrackTarget& target, Object& root) {
    Slot slot{.property = target.property, .object = target.path.empty() ? root : root.Find(target.path)};
    if (!slot.object || target.property != Property::Field) return slot;

    for (int i = 0; i < slot.object->ComponentCount() && !slot.field; ++i) {
        Component& component = slot.object->ComponentAt(i);
        if (!component.GetType().Is(target.component)) continue;
        slot.component = component;
        slot.field = component.GetType().FindField(InstanceOf(component), target.field);
    }
    if (!ReadField(slot.field)) slot.object = nullptr;
    return slot;
}

int AnimatedValues::SlotOf(const Track& track, Object& root) {
    // A target that isn't found stays in the map as NOWHERE, so it is not searched for again, even
    // by another clip.
    const auto [entry, isNew] = _slotOfTarget.try_emplace(track.target, NOWHERE);
    if (isNew) {
        if (Slot slot = Locate(track.target, root); slot.object) {
            slot.authored = slot.Read();
            slot.sheets.fill(slot.authored);
            entry->second = static_cast<int>(_slots.size());
            _slots.push_back(std::move(slot));
        }
    }
    // The slot collects the parts of all its tracks: one that sets x and one that sets y give (1,
    // 1, 0, 0), and Write leaves z and w as they are on the object.
    if (entry->second != NOWHERE) _slots[entry->second].parts = glm::max(_slots[entry->second].parts, track.parts);
    return entry->second;
}

const std::vector<int>& AnimatedValues::Bind(const Clip& clip, Object& root) {
    const auto [entry, isNew] = _slotsOfClip.try_emplace(&clip);
    if (!isNew) return entry->second;
    // The slot numbers are in the order of the clip's tracks, NOWHERE included, because Sample
    // uses one index for both lists.
    for (const Track& track : clip.tracks) {
        if (entry->second.emplace_back(SlotOf(track, root)) == NOWHERE && !clip.movesBones) {
            Log::Error("{}: this track finds nothing to animate below '{}'", track.where, root.Path());
        }
    }
    return entry->second;
}

void AnimatedValues::Sample(Sheet sheet, const Clip* clip, float share, Object& root) {
    // Slots that this clip doesn't key are reset too, so in a fade they move towards their
    // authored value and not towards a leftover from another clip.
    for (Slot& slot : _slots) slot.sheets[sheet] = slot.authored;
    if (!clip) return;

    const std::vector<int>& slots = Bind(*clip, root);
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] == NOWHERE) continue;
        const Track& track = clip->tracks[i];
        Slot& slot = _slots[slots[i]];
        const Vec4 value = track.Sample(share * clip->length);
        // A relative track adds to the authored value: 3 with a key of 0.5 gives 3.5. Tracks that
        // share a slot each replace their own parts only.
        slot.sheets[sheet] = Replace(slot.sheets[sheet], track.isRelative ? slot.authored + value : value, track.parts);
        slot.isKeyed = true;
    }
}

void AnimatedValues::Mix(Sheet sheet, Sheet other, float weight) {
    for (Slot& slot : _slots) {
        Vec4& value = slot.sheets[sheet];
        // A quaternion and its negative are the same rotation. When the two point apart, the other
        // is negated so that the mix takes the shorter way round.
        const bool isOpposed = slot.property == Property::Orientation && glm::dot(value, slot.sheets[other]) < 0;
        value = LerpUnclamped(value, isOpposed ? -slot.sheets[other] : slot.sheets[other], weight);
    }
}

void AnimatedValues::Copy(Sheet to, Sheet from) {
    for (Slot& slot : _slots) slot.sheets[to] = slot.sheets[from];
}

void AnimatedValues::Write(bool isFading) {
    for (Slot& slot : _slots) {
        if (slot.isKeyed || slot.isHeld) slot.Write(slot.sheets[RESULT]);
        // A slot keyed in this frame is held for the next. Once unkeyed, it is written through the
        // rest of the fade and one last time in the first frame without one, which leaves the
        // authored value in place.
        slot.isHeld = slot.isKeyed || (slot.isHeld && isFading);
        slot.isKeyed = false;
    }
}

}  // namespace engine

/*
 * Builds a `Clip` from either a hand-keyed YAML file or the first animation of a baked `.glb`.
 * `Clip::Load` picks the source; the keyed path goes through `ReadTrack` and `ReadKey`, the baked
 * one through `BoneTrack`, and both end in `Complete`, which settles the length and the events.
 * Both readers leave at least one key in a track, and `Complete` and `Track::Sample` count on that
 * without checking.
 */
#include "engine/animation/clip.h"

#include <algorithm>

#include "engine/assets/codec.h"
#include "engine/render/gltf_file.h"

namespace engine {
namespace {

using Property = TrackTarget::Property;

/// Stretches a clip without a length to its last key or event, and puts the events in order.
void Complete(Clip& clip) {
    // A written length wins even over later keys: with length 2, an event at 2.5 is pulled back to
    // 2. With no length, a last key at 1.2 and an event at 1.5 give 1.5. Baked clips come here
    // with length 0, so theirs is always worked out.
    if (clip.length <= 0) {
        for (const Track& track : clip.tracks) clip.length = std::max(clip.length, track.keys.back().time);
        for (const ClipEvent& event : clip.events) clip.length = std::max(clip.length, event.time);
    }
    for (ClipEvent& event : clip.events) event.time = Clamp(event.time, 0, clip.length);
    // Stable, so events at the same time keep the order in which they were written, also those
    // just clamped to the end.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
}

// A new target starts out as `Position`, so only rotation and scale channels need to change it.
Track BoneTrack(const gltf::Channel& channel, const std::string& bone) {
    Track track{.target = {.path = "**/" + bone}};
    const bool turns = channel.path == gltf::Channel::Path::Rotation;
    if (turns) track.target.property = Property::Orientation;
    if (channel.path == gltf::Channel::Path::Scale) track.target.property = Property::Scale;

    for (size_t i = 0; i < channel.times.size(); ++i) {
        // A quaternion and its negative are the same rotation, so a flip changes only the way
        // between keys. The comparison is with the stored key, which may itself have been flipped,
        // so that the signs stay consistent along the whole track.
        Vec4 value = channel.values[i];
        // With neighbours on the same side, a plain mix of two rotations takes the shorter way.
        if (turns && i > 0 && glm::dot(value, track.keys.back().value) < 0) value = -value;
        track.keys.push_back({channel.times[i], channel.stepped ? Ease::Step : Ease::Linear, value});
    }
    return track;
}

std::unique_ptr<Clip> ReadBoneClip(const std::string& path) {
    const auto found = Assets::FindFile(path);
    if (!found) throw ContentError(fmt::format("there is no clip '{}'", path));
    const gltf::File file = gltf::Read(*found);
    // Further animations in the same file are ignored.
    if (file.animations.empty()) throw ContentError(fmt::format("'{}' holds no animation", path));
    const gltf::Animation& animation = file.animations.front();

    auto clip = std::make_unique<Clip>();
    clip->loops = animation.loop;
    clip->movesBones = true;
    for (const gltf::Channel& channel : animation.channels) {
        // A channel without times would make a track without keys, and `Complete` would then call
        // `back()` on an empty list.
        if (channel.node < 0 || channel.times.empty()) continue;
        clip->tracks.push_back(BoneTrack(channel, file.nodes[channel.node].name));
    }
    for (const gltf::Event& event : animation.events) {
        clip->events.push_back({event.time, event.method, event.argument.empty() ? Data() : Data(event.argument)});
    }
    Complete(*clip);
    return clip;
}

Ease ReadEase(const Data& name) {
    const std::optional<Ease> ease = EaseNamed(name.Text());
    // The dereference below relies on `Fail` not returning.
    if (!ease) name.Fail(fmt::format("unknown ease '{}'", name.Text()));
    return *ease;
}

// A single number fills all four places, so "0.5" serves a plain number, a uniform vector, or the
// one place left by the track's `parts`. Numbers are tried first, then flags, which become 1 or 0,
// and other text must be a colour.
Vec4 ReadValue(const Data& data) {
    if (data.IsText()) {
        if (const std::optional<float> number = ParseFloat(data.Text())) return Vec4(*number);
        if (data.Text() == "true" || data.Text() == "false") return Vec4(data.Bool() ? 1.0f : 0.0f);
        return Decode<Color>(data).ToVec4();
    }
    const std::vector<Data>& items = data.Items();
    if (items.empty() || items.size() > 4) data.Fail("expected a number, a flag, a vector or a colour");
    // A list that doesn't start with a number goes to the colour reader whole.
    if (!ParseFloat(items.front().Text())) return Decode<Color>(data).ToVec4();
    // Places that the list leaves out keep these defaults: [1, 2] becomes (1, 2, 0, 1).
    Vec4 value{0, 0, 0, 1};
    for (size_t i = 0; i < items.size(); ++i) value[static_cast<int>(i)] = items[i].Float();
    return value;
}

// "0.5 InQuad: 3" is a key at 0.5 with its own ease, while "0.5: 3" takes the clip's usual one.
Track::Key ReadKey(const Data& key, Ease usualEase) {
    const std::vector<std::string> words = Split(key.Key(), ' ');
    if (words.size() > 2) key.Fail("a key is `TIME: value` or `TIME EASE: value`");
    return {key.WithText(words[0]).Float(), words.size() == 2 ? ReadEase(key.WithText(words[1])) : usualEase,
            ReadValue(key)};
}

/// Takes a closing ".x" or ".a" off `property`.
Vec4 TakePart(std::string& property) {
    // Both spellings of the four places stand in a row, so the index modulo 4 is the place: 'g' is
    // found at 5 and means place 1, just like 'y'. The result is a mask, and (1, 1, 1, 1) means
    // that no part was named.
    constexpr std::string_view PART_NAMES = "xyzwrgba";
    if (property.size() < 3 || property[property.size() - 2] != '.') return Vec4(1);
    const size_t index = PART_NAMES.find(property.back());
    if (index == std::string_view::npos) return Vec4(1);
    property.resize(property.size() - 2);
    Vec4 parts{0};
    parts[static_cast<int>(index % 4)] = 1;
    return parts;
}

// Anything but the four built-in names must be COMPONENT.FIELD, split at the first dot; later dots
// stay in the field's name.
TrackTarget ReadTarget(const std::string& path, const std::string& property, const Data& where) {
    if (property == "position") return {path, Property::Position};
    if (property == "rotation") return {path, Property::Euler};
    if (property == "scale") return {path, Property::Scale};
    if (property == "active") return {path, Property::Active};
    const size_t dot = property.find('.');
    if (dot == std::string::npos) where.Fail(fmt::format("'{}' can't be animated", property));
    return {path, Property::Field, property.substr(0, dot), property.substr(dot + 1)};
}

// The key is PATH:PROPERTY.PART+, where all but the property may be left out.
// "arm/hand:position.x+" gives the path "arm/hand", a relative track, the mask (1, 0, 0, 0) and
// the property `Position`. The plus has to go first, because `TakePart` looks only at the last two
// characters.
Track ReadTrack(const Data& data, Ease usualEase) {
    const size_t colon = data.Key().find(':');
    const bool hasPath = colon != std::string::npos;
    std::string property = data.Key().substr(hasPath ? colon + 1 : 0);

    Track track{.isRelative = property.ends_with('+'), .where = data.Where()};
    if (track.isRelative) property.pop_back();
    track.parts = TakePart(property);
    track.target = ReadTarget(hasPath ? data.Key().substr(0, colon) : "", property, data);

    // A bare value becomes one key at time 0, which `Sample` returns for any time.
    if (!data.IsMap()) {
        track.keys.push_back({.value = ReadValue(data)});
        return track;
    }
    for (const Data& key : data.Members()) {
        track.keys.push_back(ReadKey(key, usualEase));
        // A flag has nothing between off and on, so the earlier value holds until this key's time,
        // even if the key names another ease.
        if (key.IsText() && (key.Text() == "true" || key.Text() == "false")) track.keys.back().ease = Ease::Step;
    }
    // Equal times pass, and they make a jump: `Sample` steps over to the last key of that time.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Track::Key::time)) {
        data.Fail("a track needs keys that ascend in time");
    }
    return track;
}

ClipEvent ReadEvent(const Data& data) {
    data.AllowOnly({"time", "method", "argument"});
    const Data* argument = data.Find("argument");
    return {data["time"].Float(), data["method"].Text(), argument ? *argument : Data()};
}

}  // namespace

Vec4 Track::Sample(float seconds) const {
    if (seconds >= keys.back().time) return keys.back().value;
    // Written as a negation so that NaN also ends here. Past this line the time lies strictly
    // between the first and last key, so there are at least two keys and the division below isn't
    // by zero.
    if (!(seconds > keys.front().time)) return keys.front().value;

    // Baked keys are evenly spaced, so this guess is usually right.
    const float share = (seconds - keys.front().time) / (keys.back().time - keys.front().time);
    // With keys at 0, 0.1, 0.2 and 3, the time 1.5 gives the share 0.5 and the guess 1, and the
    // second loop moves on to 2. The cap keeps `index + 1` in the list if rounding brings the
    // share to 1. Both loops stop by themselves, as the time lies inside the keys.
    size_t index = std::min(static_cast<size_t>(share * static_cast<float>(keys.size() - 1)), keys.size() - 2);
    while (keys[index].time > seconds) --index;
    while (keys[index + 1].time <= seconds) ++index;

    const Key& from = keys[index];
    const Key& to = keys[index + 1];
    // The ease is that of the key being approached. The mix is unclamped so that eases such as
    // `OutBack` can go past the key's value.
    return LerpUnclamped(from.value, to.value, Eased(to.ease, (seconds - from.time) / (to.time - from.time)));
}

std::unique_ptr<Clip> Clip::Load(const std::string& name) {
    const std::string path = fmt::format("{}/{}", FOLDER, name);
    // The YAML file wins if both exist. If neither does, the error comes from `ReadBoneClip` and
    // names the `.glb`.
    auto clip =
        Assets::FindFile(path + ".yaml") ? FromKeys(Assets::ReadYaml(path + ".yaml")) : ReadBoneClip(path + ".glb");
    // "hero/run" is named "run".
    clip->name = path.substr(path.rfind('/') + 1);
    return clip;
}

std::unique_ptr<Clip> Clip::FromKeys(const Data& data) {
    data.AllowOnly({"length", "loop", "ease", "events", "tracks"});
    auto clip = std::make_unique<Clip>();
    if (const Data* length = data.Find("length")) clip->length = length->Float();
    if (const Data* loop = data.Find("loop")) clip->loops = loop->Bool();
    // Needed before the tracks, whose keys fall back on it.
    const Ease usualEase = data.Find("ease") ? ReadEase(data["ease"]) : Ease::Linear;
    if (const Data* tracks = data.Find("tracks")) {
        for (const Data& track : tracks->Members()) clip->tracks.push_back(ReadTrack(track, usualEase));
    }
    if (const Data* events = data.Find("events")) {
        for (const Data& event : events->Items()) clip->events.push_back(ReadEvent(event));
    }
    Complete(*clip);
    return clip;
}

}  // namespace engine

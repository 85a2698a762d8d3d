/*
 * Builds an animator's state machine from a data tree, read from a YAML file or given in place.
 * The reader first lists all states by name, then the starting parameters, then fills in each
 * state with its clips, speed, entry and exits. Names become indices into the controller's lists,
 * and parameters and triggers are declared by their first mention. Entries can be taken from every
 * state, while exits belong to the state that holds them. Errors in the data are reported through
 * the data node where they occur.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

namespace engine {
namespace {

using Condition = AnimatorController::Condition;
using State = AnimatorController::State;
using Transition = AnimatorController::Transition;

template <class Items, class NameOf = std::identity>
std::optional<size_t> IndexOf(const Items& items, std::string_view name, NameOf nameOf = {}) {
    const auto found = std::ranges::find(items, name, nameOf);
    return found == items.end() ? std::nullopt : std::optional<size_t>(found - items.begin());
}

// Returns the index of a name and adds the name if it is new, so all mentions of it share one
// index.
size_t Declare(std::vector<std::string>& names, const std::string& name) {
    if (const auto known = IndexOf(names, name)) return *known;
    names.push_back(name);
    return names.size() - 1;
}

/// The items of a list, a lone value, or nothing when the key is absent.
std::vector<Data> OneOrMany(const Data* data) {
    if (!data) return {};
    return data->IsText() ? std::vector{*data} : data->Items();
}

float NumberOr(const Data& map, std::string_view key, float fallback) {
    const Data* number = map.Find(key);
    return number ? number->Float() : fallback;
}

Ref<Clip> ReadClip(const Data& data, const std::string& stateName) {
    // A map holds the keys of a clip written in place, which is named after its state; anything
    // else refers to a clip asset.
    if (!data.IsMap()) return Assets::Read<Clip>(data);
    std::unique_ptr<Clip> clip = Clip::FromKeys(data);
    clip->name = stateName;
    return Assets::Adopt(std::move(clip));
}

class ControllerReader {
public:
    explicit ControllerReader(AnimatorController& controller) : _controller(controller) {}

    void Read(const Data& file) {
        file.AllowOnly({"fade", "start", "parameters", "states"});
        const std::vector<Data>& states = file["states"].Members();
        if (states.empty()) file.Fail("an animator needs a state");

        // Every state is known before the first is read, so that transitions can lead forwards.
        for (const Data& state : states) {
            const float usualFade = NumberOr(file, "fade", 0);
            _controller.states.push_back(
                {.name = state.Key(), .fade = state.IsMap() ? NumberOr(state, "fade", usualFade) : usualFade});
        }
        if (const Data* start = file.Find("start")) _controller.start = StateNamed(*start);
        // This must come before the states. Each starting value is appended along with its name,
        // and a parameter declared earlier by a state would shift the two lists against each
        // other.
        if (const Data* parameters = file.Find("parameters")) ReadStartingValues(*parameters);
        for (size_t i = 0; i < states.size(); ++i) ReadState(i, states[i]);
        // Parameters that only the states mention start at 0.
        _controller.startingValues.resize(_controller.parameters.size());
    }

private:
    size_t StateNamed(const Data& name) const {
        const auto index = _controller.FindState(name.Text());
        if (!index) name.Fail(fmt::format("there is no state '{}'", name.Text()));
        return *index;
    }

    size_t Parameter(const std::string& name) { return Declare(_controller.parameters, name); }

    void ReadStartingValues(const Data& values) {
        for (const Data& value : values.Members()) {
            Parameter(value.Key());
            // A value that isn't a number is read as a flag, so true is stored as 1 and false as
            // 0.
            const bool isNumber = ParseFloat(value.Text()).has_value();
            _controller.startingValues.push_back(isNumber ? value.Float() : static_cast<float>(value.Bool()));
        }
    }

    void ReadState(size_t index, const Data& data) {
        State& state = _controller.states[index];
        // A state given as plain text is just a clip. The empty map gives it the default entry, a
        // trigger with the state's own name.
        if (data.IsText()) {
            state.clips.push_back({.clip = ReadClip(data, state.name)});
            ReadEntry(index, Data(Data::Kind::Map));
            return;
        }
        data.AllowOnly(
            {"clip", "blend", "clips", "on", "when", "fade", "offset", "restart", "speed", "loop", "then", "to"});
        ReadClips(state, data);
        ReadSpeed(state, data);
        state.offset = NumberOr(data, "offset", 0);
        if (const Data* loop = data.Find("loop")) state.loops = loop->Bool();
        if (const Data* restart = data.Find("restart")) state.restarts = restart->Bool();
        ReadEntry(index, data);
        ReadExits(state, data);
    }

    void ReadClips(State& state, const Data& data) {
        if (const Data* clip = data.Find("clip")) {
            state.clips.push_back({.clip = ReadClip(*clip, state.name)});
        } else if (data.Find("clips") || data.Find("blend")) {
            state.blendParameter = Parameter(data["blend"].Text());
            for (const Data& point : data["clips"].Members()) {
                // The key of each point is its place on the blend axis, so it is made the text of
                // the node in order to be read as a number.
                state.clips.push_back({point.WithText(point.Key()).Float(), ReadClip(point, state.name)});
            }
            // The animator looks for neighbouring points in rising order, whatever the order in
            // the file. Points with equal values keep theirs.
            std::ranges::stable_sort(state.clips, {}, &AnimatorController::BlendPoint::value);
        }
    }

    void ReadSpeed(State& state, const Data& data) {
        // Numbers multiply and a name picks the parameter that scales the speed as well: 2 and
        // `Pace` play at twice the value of `Pace`. Of several names the last counts.
        for (const Data& factor : OneOrMany(data.Find("speed"))) {
            if (const std::optional<float> number = ParseFloat(factor.Text())) {
                state.speed *= *number;
            } else {
                state.speedParameter = Parameter(factor.Text());
            }
        }
    }

    void ReadEntry(size_t index, const Data& data) {
        Transition entry = ReadTransition(index, data);
        if (!data.Find("on") && !data.Find("when")) {
            entry.triggers.push_back(Declare(_controller.triggers, _controller.states[index].name));
        }
        // An empty list under `on` gives neither trigger nor condition. Such an entry would hold
        // in every frame, so it is left out, and the state is reached only by exits or requests.
        if (!entry.triggers.empty() || !entry.conditions.empty()) _controller.entries.push_back(std::move(entry));
    }

    void ReadExits(State& state, const Data& data) {
        if (const Data* exits = data.Find("to")) {
            for (const Data& way : exits->Members()) {
                way.AllowOnly({"on", "when", "at", "fade"});
                Transition exit = ReadTransition(StateNamed(way.WithText(way.Key())), way);
                // An exit without trigger or condition waits for the end of the clip, or it would
                // be taken at once. With either, it may be taken at any time unless `at` says
                // otherwise.
                exit.earliest = NumberOr(way, "at", exit.triggers.empty() && exit.conditions.empty() ? 1 : 0);
                state.exits.push_back(std::move(exit));
            }
        }
        // This exit is added last, so those under `to` are tried first when several are open in
        // the same frame.
        if (const Data* next = data.Find("then")) {
            const size_t target = StateNamed(*next);
            state.exits.push_back({.target = target, .earliest = 1, .fade = _controller.states[target].fade});
        }
    }

    Transition ReadTransition(size_t target, const Data& data) {
        Transition transition{.target = target, .fade = NumberOr(data, "fade", _controller.states[target].fade)};
        for (const Data& trigger : OneOrMany(data.Find("on"))) {
            transition.triggers.push_back(Declare(_controller.triggers, trigger.Text()));
        }
        for (const Data& condition : OneOrMany(data.Find("when"))) {
            transition.conditions.push_back(ReadCondition(condition));
        }
        return transition;
    }

    Condition ReadCondition(const Data& data) {
        const std::vector<std::string> words = Split(data.Text(), ' ');
        // The value compared with is 0 here, so a bare name holds for anything but 0, and `not`
        // before it holds for 0 alone.
        if (words.size() == 1) return {.parameter = Parameter(words[0]), .below = true, .above = true};
        if (words.size() == 2 && words[0] == "not") return {.parameter = Parameter(words[1]), .equal = true};

        constexpr std::array<std::string_view, 6> SIGNS{"==", "!=", "<", "<=", ">", ">="};
        if (words.size() != 3 || !IndexOf(SIGNS, words[1])) {
            data.Fail("a condition is `Name`, `not Name` or a comparison such as `Name >= 2`");
        }
        const std::string& sign = words[1];
        // `!=` also ends with an equals sign, so it is singled out to keep `equal` false. `<=`
        // sets below and equal, `==` sets equal alone.
        const bool differs = sign == "!=";
        return {.parameter = Parameter(words[0]),
                .value = data.WithText(words[2]).Float(),
                .below = differs || sign.starts_with('<'),
                .equal = !differs && sign.ends_with('='),
                .above = differs || sign.starts_with('>')};
    }

    AnimatorController& _controller;
};

}  // namespace

std::unique_ptr<AnimatorController> AnimatorController::Load(const std::string& name) {
    return FromData(Assets::ReadYaml(fmt::format("{}/{}.yaml", FOLDER, name)));
}

std::unique_ptr<AnimatorController> AnimatorController::FromData(const Data& data) {
    auto controller = std::make_unique<AnimatorController>();
    ControllerReader(*controller).Read(data);
    return controller;
}

std::optional<size_t> AnimatorController::FindState(std::string_view name) const {
    return IndexOf(states, name, &State::name);
}

std::optional<size_t> AnimatorController::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name);
}

std::optional<size_t> AnimatorController::FindTrigger(std::string_view name) const {
    return IndexOf(triggers, name);
}

std::vector<Ref<Clip>> AnimatorController::Clips() const {
    std::vector<Ref<Clip>> clips;
    for (const State& state : states) {
        for (const BlendPoint& point : state.clips) {
            // A clip used by several states is listed once, at its first appearance.
            if (std::find(clips.begin(), clips.end(), point.clip) == clips.end()) clips.push_back(point.clip);
        }
    }
    return clips;
}

void Codec<Ref<AnimatorController>>::Read(Ref<AnimatorController>& value, const Data& data, const ReadContext&) {
    // Data of any other kind leaves the reference empty. A map is a controller written in place,
    // while text or a list refers to an asset.
    value = nullptr;
    if (data.IsMap()) value = Assets::Adopt(AnimatorController::FromData(data));
    if (data.IsText() || data.IsList()) value = Assets::Read<AnimatorController>(data);
}

}  // namespace engine

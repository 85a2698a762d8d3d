/*
 * Answers lookups of scenes, layers and colours from one settings asset, which is loaded on first
 * use and then held in `current`. Scenes and layers are numbered by their place in their lists, so
 * reordering a list changes the numbers.
 */
#include "engine/assets/project_settings.h"

#include "engine/assets/fields.h"
#include "engine/core/per_run.h"

namespace engine {
namespace {

PerRun<Ref<ProjectSettings>> current;

// Gives -1 for an unknown name, and the first place of a name listed twice.
int IndexIn(const std::vector<std::string>& names, std::string_view name) {
    const auto place = std::ranges::find(names, name);
    return place == names.end() ? -1 : static_cast<int>(place - names.begin());
}

}  // namespace

void ProjectSettings::Describe(Fields<ProjectSettings>& fields) {
    fields.Add("scenes", &ProjectSettings::_scenes)
        .Add("layers", &ProjectSettings::_layers)
        .Add("colors", &ProjectSettings::_colors);
}

const ProjectSettings& ProjectSettings::Current() {
    // If loading throws, `current` stays empty and the next call tries again.
    if (!*current) *current = Assets::Load<ProjectSettings>("project");
    return **current;
}

const std::string& ProjectSettings::SceneAt(int index) const {
    if (index < 0 || index >= std::ssize(_scenes)) throw ContentError(fmt::format("there is no scene {}", index));
    return _scenes[index];
}

Layer ProjectSettings::LayerNamed(std::string_view name) const {
    const int index = IndexIn(_layers, name);
    if (index < 0) throw ContentError(fmt::format("unknown layer '{}'", name));
    return {index};
}

Color ProjectSettings::ColorNamed(const std::string& name) const {
    const auto color = _colors.find(name);
    if (color == _colors.end()) throw ContentError(fmt::format("unknown colour '{}'", name));
    return color->second;
}

int ProjectSettings::IndexOfScene(std::string_view name) const {
    return IndexIn(_scenes, name);
}

void ProjectSettings::Loaded() {
    // Keeps every index that `LayerNamed` returns below `Layer::COUNT`.
    if (_layers.size() > Layer::COUNT) throw ContentError(fmt::format("at most {} layers fit", Layer::COUNT));
}

// Can load the settings as a side effect, and throws a `ContentError` for an unlisted name.
Layer Layer::Named(std::string_view name) {
    return ProjectSettings::Current().LayerNamed(name);
}

}  // namespace engine

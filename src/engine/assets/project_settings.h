#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/math.h"
#include "engine/scene/layers.h"

namespace engine {

/// settings/project: the names that all other assets share.
class ProjectSettings final : public Asset {
public:
    static void Describe(Fields<ProjectSettings>& fields);
    static const ProjectSettings& Current();

    // These throw a `ContentError` for what isn't listed.
    const std::string& SceneAt(int index) const;
    Layer LayerNamed(std::string_view name) const;
    Color ColorNamed(const std::string& name) const;

    /// -1 for a scene that isn't listed.
    int IndexOfScene(std::string_view name) const;

private:
    void Loaded() override;

    std::vector<std::string> _scenes;
    std::vector<std::string> _layers;
    std::map<std::string, Color> _colors;
};

}  // namespace engine

#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/object.h"

namespace engine {

class TemplateReader;

/// A tree of objects that never becomes active and is there to be copied. Scenes are loaded as one too.
/// The template "props/coin" is templates/props/coin.yaml; "ui/...", "levels/..." and "scenes/..." are in those
/// folders.
class Template final : public Asset {
public:
    static constexpr const char* FOLDER = "templates";
    static constexpr std::array SOURCE_FOLDERS{"templates", "ui", "levels", "scenes"};
    /// Builds the tree from a file in another format, given its path below the asset roots.
    using Importer = std::function<std::unique_ptr<Object>(const std::string& path)>;
    /// The fields that users of a template set by a short name, each as "PATH:Type.field".
    using Exposed = std::map<std::string, std::vector<Data>>;

    static std::unique_ptr<Template> Load(const std::string& name);
    /// Lets the file NAME + `extension` serve as the template NAME.
    static void AddImporter(std::string extension, Importer importer);
    /// The name of the template in a file, given its path without the extension.
    static std::string NameOf(const std::string& path);

    Template();
    ~Template() override;

    Object& Root() const { return *_root; }

private:
    friend class TemplateReader;

    void Loaded() override;

    std::unique_ptr<Object> _root;
    Exposed _exposed;
    std::unique_ptr<TemplateReader> _reader;  ///< Until the fields have been read.
};

/// Where a copy goes. What is left out is as the source has it, relative to the parent.
struct Placement {
    /// Empty for the top of the active scene.
    Ref<Object> parent;
    std::optional<Vec3> position;  ///< In world space.
    std::optional<Quat> rotation;  ///< In world space.
};

/// Copies a template or a live object. `Created` and `Enabled` have run on the copy when this returns.
Ref<Object> Instantiate(const Object& source, const Placement& placement = {});

inline Ref<Object> Instantiate(const Ref<Object>& source, const Placement& placement = {}) {
    return Instantiate(*source, placement);
}

inline Ref<Object> Instantiate(const Ref<Template>& source, const Placement& placement = {}) {
    return Instantiate(source->Root(), placement);
}

/// Copies the object of a component, and returns that component's copy.
template <class T>
    requires(!std::is_same_v<T, Object> && !std::is_same_v<T, Template>)
Ref<T> Instantiate(const Ref<T>& source, const Placement& placement = {}) {
    const Ref<Object> copy = Instantiate(dynamic_cast<const Component&>(*source).Owner(), placement);
    return copy ? copy->Get<T>() : nullptr;
}

}  // namespace engine

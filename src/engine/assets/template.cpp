/*
 * Finds the source of a template by name, builds its tree, and places copies of it or of live
 * objects. A YAML source is taken in two steps: Load has a TemplateReader build the objects, and
 * Loaded later reads their fields and drops the reader. A tree from an importer comes without a
 * reader, so Loaded has nothing left to do for it.
 */
#include "engine/assets/template.h"

#include "engine/assets/cloner.h"
#include "engine/assets/template_reader.h"
#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

constexpr std::string_view FOLDER_PREFIX = "templates/";

PerRun<std::map<std::string, Template::Importer>> importers;

}  // namespace

Template::Template() = default;
Template::~Template() = default;

std::unique_ptr<Template> Template::Load(const std::string& name) {
    auto loaded = std::make_unique<Template>();
    // The name "props/coin" is tried as templates/props/coin.yaml and then as props/coin.yaml,
    // both before the importers.
    for (const std::string& path : {fmt::format("{}{}.yaml", FOLDER_PREFIX, name), name + ".yaml"}) {
        if (!Assets::FindFile(path)) continue;
        loaded->_reader = std::make_unique<TemplateReader>(Assets::ReadYaml(path));
        loaded->_reader->BuildTree(*loaded, std::filesystem::path(name).filename().string());
        return loaded;
    }
    for (const auto& [extension, import] : *importers) {
        if (!Assets::FindFile(name + extension)) continue;
        loaded->_root = import(name + extension);
        return loaded;
    }
    throw ContentError(fmt::format("there is no template '{}'", name));
}

void Template::AddImporter(std::string extension, Importer importer) {
    (*importers)[std::move(extension)] = std::move(importer);
}

std::string Template::NameOf(const std::string& path) {
    // "templates/props/coin" gives "props/coin", while "ui/menu" stays whole.
    return path.starts_with(FOLDER_PREFIX) ? path.substr(FOLDER_PREFIX.size()) : path;
}

void Template::Loaded() {
    if (_reader) _reader->ReadFields();
    _reader.reset();
}

Ref<Object> Instantiate(const Object& source, const Placement& placement) {
    Object& parent = placement.parent ? *placement.parent : Scenes::Active().Root();
    return Cloner::Clone(source, parent, [&](Object& copy) {
        if (placement.position) copy.SetPosition(*placement.position);
        if (placement.rotation) copy.SetRotation(*placement.rotation);
    });
}

}  // namespace engine

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/template.h"

namespace engine {

/// Turns a scene or template file into objects in two passes: first the whole tree with its components, then their
/// fields, so that a reference can point anywhere. Internal to the engine.
class TemplateReader {
public:
    explicit TemplateReader(Data file) : _file(std::move(file)) {}

    void BuildTree(Template& result, const std::string& defaultName);
    void ReadFields();

private:
    /// The template that `node` builds on, if any.
    static const Template* BaseOf(const Data& node);
    static bool SetProperty(Object& object, const std::string& key, const Data& value);

    void AddChild(Object& parent, const Data& node);
    void Configure(Object& object, const Data& node, const Template* base);
    void AddComponents(Object& object, const Data& list);
    void SetExposed(Object& object, const Data& value, const Template* base);
    void ReadLater(Component& component, const std::string& field, const Data& value, Object& seenFrom);
    static void Expose(Template& result, const Data& names);

    const Data _file;
    Object* _root = nullptr;
    std::vector<std::function<void()>> _fieldReads;
};

}  // namespace engine

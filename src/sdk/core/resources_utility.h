#pragma once

#include <string>

#include "engine/assets/template.h"
#include "engine/core/format.h"
#include "sdk/core/logger.h"

namespace MorvaneSDK {

namespace ResourcesUtility {

/// The component `T` of a new copy of the template; an error is logged, and nothing made, when there is none.
template <class T>
engine::Ref<T> LoadAndInstantiateTemplate(const std::string& path) {
    const auto source = engine::Assets::TryLoad<engine::Template>(path);
    const engine::Ref<T> original = source ? source->Root().Get<T>() : nullptr;
    if (!original) {
        LogError("Can't load asset at path {}", path);
        return {};
    }
    LogInfo("{} instantiated", source->Root().Name());
    return engine::Instantiate(original);
}

/// A JSON file below texts/; empty when there is none.
inline std::string LoadText(const std::string& name) {
    const std::string path = "texts/" + name + ".json";
    return engine::Assets::FindFile(path) ? engine::Assets::ReadFile(path) : "";
}

}  // namespace ResourcesUtility

/// A settings asset that is found by the name of its class, and may be missing.
template <class T>
class SingletonSettingsAsset : public engine::Asset {
public:
    static T& Instance() {
        static engine::PerRun<engine::Ref<T>> instance;
        if (!*instance) *instance = LoadOrDefault(engine::TypeName(typeid(T)));
        return **instance;
    }

private:
    friend T;
    SingletonSettingsAsset() = default;

    static engine::Ref<T> LoadOrDefault(const std::string& name) {
        if (engine::Assets::FindFile(fmt::format("{}/{}.yaml", FOLDER, name))) return engine::Assets::Load<T>(name);
        LogWarning("No instance of {} found, using default values", name);
        return engine::Assets::Adopt(std::make_unique<T>());
    }
};

}  // namespace MorvaneSDK

#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/type_info.h"
#include "engine/core/log.h"

namespace engine {

/// Something loaded by name: one shared, mutable instance for the whole run, never written back.
///
/// By default an asset is the YAML file FOLDER/NAME.yaml of its described fields, whose key `type` names its class.
/// A class that reads its files itself has `static std::unique_ptr<T> Load(const std::string& name)`.
class Asset : public Referable {
public:
    static constexpr const char* FOLDER = "settings";

    /// Empty for an asset that was written in place or made by code.
    const std::string& AssetName() const { return _assetName; }

protected:
    /// The fields have been read. Throw a `ContentError` to refuse them.
    virtual void Loaded() {}

private:
    friend class Assets;

    std::string _assetName;
};

/// How the assets of one class are loaded.
struct AssetKind {
    template <class T>
    static AssetKind Of() {
        AssetKind kind{T::FOLDER, &TypeOf<T>};
        if constexpr (requires { T::Load(std::string()); }) {
            kind.load = [](const std::string& name) -> std::unique_ptr<Asset> { return T::Load(name); };
        }
        return kind;
    }

    const char* folder;
    const TypeInfo& (*type)();
    std::unique_ptr<Asset> (*load)(const std::string& name) = nullptr;
};

/// Finds, loads and owns the assets.
class Assets {
public:
    /// Throws a `ContentError` when the asset is missing or wrong.
    template <class T>
    static Ref<T> Load(const std::string& name) {
        return Expect<T>(Load(AssetKind::Of<T>(), name));
    }
    /// Logs the error instead, and gives nothing.
    template <class T>
    static Ref<T> TryLoad(const std::string& name) {
        Ref<T> asset;
        Guarded([&] { asset = Load<T>(name); });
        return asset;
    }
    /// Like `TryLoad`, but answers on a later frame.
    template <class T>
    static void LoadAsync(std::string name, std::function<void(Ref<T>)> onLoaded) {
        Later([name = std::move(name), onLoaded = std::move(onLoaded)] { onLoaded(TryLoad<T>(name)); });
    }
    /// The asset that a field names, or one whose fields it gives in place.
    template <class T>
    static Ref<T> Read(const Data& data) {
        Asset& asset = Read(AssetKind::Of<T>(), data);
        return data.Blame([&] { return Expect<T>(asset); });
    }
    /// Keeps an asset made by code for the rest of the run.
    template <class T>
    static Ref<T> Adopt(std::unique_ptr<T> asset) {
        return static_cast<T*>(&Keep(std::move(asset)));
    }

    // Files, by their paths below the asset roots. A path that would leave the roots names nothing.

    static std::optional<std::filesystem::path> FindFile(const std::string& path);
    /// Throws a `ContentError` when there is no such file.
    static std::string ReadFile(const std::string& path);
    static Data ReadYaml(const std::string& path) { return Data::ParseYaml(ReadFile(path), path); }
    /// The paths of all files below `folder`, sorted.
    static std::vector<std::string> ListFiles(const std::string& folder);

    /// Loads every template and scene, every file of each registered kind, and all that any of them names.
    /// Returns what is wrong.
    static std::vector<std::string> LoadEverything();
    /// Notes an asset that `name` asks for but that is loaded only when needed, for `LoadEverything`.
    static void NoteLazyReference(const AssetKind& kind, const Data& name);

private:
    friend class Application;

    template <class T>
    static Ref<T> Expect(Asset& asset) {
        T* typed = dynamic_cast<T*>(&asset);
        if (!typed) throw ContentError("'" + asset.AssetName() + "' is not a " + TypeName(typeid(T)));
        return typed;
    }

    static void SetRoots(std::vector<std::filesystem::path> roots);
    static void AddKind(const AssetKind& kind);
    static Asset& Load(const AssetKind& kind, const std::string& name);
    static Asset& Read(const AssetKind& kind, const Data& data);
    static Asset& Keep(std::unique_ptr<Asset> asset);
    static void Later(std::function<void()> work);
};

/// A field that names an asset without loading it.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    bool IsSet() const { return !_name.empty(); }
    /// Logs an error and gives nothing when the asset can't be loaded.
    Ref<T> Load() const { return Assets::TryLoad<T>(_name); }
    /// Answers on a later frame, with nothing on failure. See `WhileAlive` for a callback that uses `this`.
    void LoadAsync(std::function<void(Ref<T>)> onLoaded) const { Assets::LoadAsync<T>(_name, std::move(onLoaded)); }
    bool operator==(const AssetRef&) const = default;

private:
    std::string _name;
};

}  // namespace engine

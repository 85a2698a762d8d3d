#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "engine/scene/object.h"

namespace engine {

/// A loaded scene. It owns its objects.
class Scene final : public Referable {
public:
    Scene(std::string name, int index);

    const std::string& Name() const { return _name; }
    /// Its place in the list of settings/project, or -1.
    int Index() const { return _index; }
    /// The hidden parent of the scene's top-level objects. Searches may start here.
    Object& Root() const { return *_root; }
    /// Its unload has been asked for: it goes at the start of the next frame, with whatever is started in it now.
    bool IsUnloading() const { return _isUnloading; }

private:
    friend class Scenes;

    std::string _name;
    int _index;
    std::unique_ptr<Object> _root;
    bool _isUnloading = false;
};

/// `Single` replaces all loaded scenes and becomes the active one; `Additive` joins them.
NAMED_ENUM(LoadMode, Single, Additive);

/// A load or unload that has been asked for.
struct SceneOperation {
    bool isDone = false;
    bool succeeded = false;
    /// Raised after the creations of a loaded scene and before its first-frame steps; after a failure too.
    Event<> onDone;
};

/// The loaded scenes. Loads and unloads are carried out at the start of the next frame, in the order asked for.
class Scenes {
public:
    static std::shared_ptr<SceneOperation> Load(int index, LoadMode mode = LoadMode::Single);
    static std::shared_ptr<SceneOperation> Load(std::string name, LoadMode mode = LoadMode::Single);
    /// Harmless when the scene is gone by then.
    static std::shared_ptr<SceneOperation> Unload(const Ref<Scene>& scene);

    /// The scene that receives new objects. When nothing is loaded, an empty one is made.
    static Scene& Active();
    static void SetActive(Scene& scene);
    /// The first loaded scene with this index, if any.
    static Ref<Scene> WithIndex(int index);
    /// Holds the objects that are kept across loads.
    static Scene& Kept();
    /// Raised like `SceneOperation::onDone`, and before it, for each scene that has loaded.
    static inline StaticEvent<Scene&> OnLoaded;

    // Searches through all scenes, in the order of loading and then the kept objects.

    template <class T>
    static Ref<T> Find(Inactive inactive = Inactive::Skip) {
        Ref<T> match;
        Walk(inactive, [&](Object& each) { return !(match = each.Get<T>()); });
        return match;
    }
    template <class T>
    static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> matches;
        for (const Scene* scene : All()) {
            for (Ref<T>& match : scene->Root().GetAllInChildren<T>(inactive)) matches.push_back(std::move(match));
        }
        return matches;
    }
    static Ref<Object> FindNamed(std::string_view name, Inactive inactive = Inactive::Skip);
    static Ref<Object> FindTagged(std::string_view tag, Inactive inactive = Inactive::Skip);
    static void Walk(Inactive inactive, const std::function<bool(Object&)>& visit);
    /// Whether loads or unloads wait for the start of the next frame.
    static bool HasWaitingOperations();

private:
    friend class Application;

    static std::vector<Scene*> All();
    static void RunOperations();
    static void LoadNow(const std::string& name, LoadMode mode);
    static void UnloadNow(const std::vector<Scene*>& scenes);
    static void UnloadEverything();
};

/// The static `Instance` of a component of which the scenes hold one: remembered, and searched for when it is gone.
template <class T>
class SceneInstance {
public:
    Ref<T> Get() {
        if (!*_cached) *_cached = Scenes::Find<T>();
        return *_cached;
    }
    void Set(Ref<T> instance) { *_cached = std::move(instance); }

private:
    PerRun<Ref<T>> _cached;
};

}  // namespace engine

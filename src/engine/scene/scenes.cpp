/*
 * Queues scene loads and unloads and carries them out later, in one pass of RunOperations. Load
 * and Unload only record work and return a shared operation whose fields report the outcome.
 * LoadNow and UnloadNow then change the list of loaded scenes, while the kept scene stands apart
 * from that list, so no request removes it. Searches walk the loaded scenes in order and the kept
 * one last.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/assets/cloner.h"
#include "engine/assets/project_settings.h"
#include "engine/assets/template.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct Request {
    std::shared_ptr<SceneOperation> operation;
    std::function<void()> work;
};

struct SceneList {
    std::vector<std::unique_ptr<Scene>> loaded;
    Scene kept{"Kept", -1};
    Ref<Scene> active;
    std::vector<Request> requests;

    Scene& Add(std::string name, int index) {
        return *loaded.emplace_back(std::make_unique<Scene>(std::move(name), index));
    }

    std::shared_ptr<SceneOperation> Ask(std::function<void()> work) {
        requests.push_back({std::make_shared<SceneOperation>(), std::move(work)});
        return requests.back().operation;
    }
};

PerRun<SceneList> list;

Ref<Object> FindObject(Inactive inactive, const std::function<bool(const Object&)>& matches) {
    Ref<Object> found;
    Scenes::Walk(inactive, [&](Object& each) {
        if (matches(each)) found = each;
        return !found;
    });
    return found;
}

}  // namespace

Scene::Scene(std::string name, int index)
    : _name(std::move(name)), _index(index), _root(Object::CreateTemplateRoot(_name)) {
    _root->_scene = this;
    // Set by hand, because a root has no parent and SyncActive would make it inactive; everything
    // below takes its activity from here.
    _root->_isSceneRoot = _root->_activeInHierarchy = true;
}

std::shared_ptr<SceneOperation> Scenes::Load(int index, LoadMode mode) {
    return list->Ask([index, mode] { LoadNow(ProjectSettings::Current().SceneAt(index), mode); });
}

std::shared_ptr<SceneOperation> Scenes::Load(std::string name, LoadMode mode) {
    return list->Ask([name = std::move(name), mode] { LoadNow(name, mode); });
}

std::shared_ptr<SceneOperation> Scenes::Unload(const Ref<Scene>& scene) {
    // Marked at once, but checked again when the work runs, since an earlier request may have
    // removed the scene.
    if (scene && scene != &Kept()) scene->_isUnloading = true;
    return list->Ask([scene] {
        if (scene && scene != &Kept()) UnloadNow({scene.Get()});
    });
}

Scene& Scenes::Active() {
    // Falls back on the first loaded scene, then on a new one.
    if (!list->active) list->active = list->loaded.empty() ? list->Add("Untitled", -1) : *list->loaded.front();
    return *list->active;
}

void Scenes::SetActive(Scene& scene) {
    list->active = scene;
}

Ref<Scene> Scenes::WithIndex(int index) {
    const auto scene = std::ranges::find(list->loaded, index, &Scene::Index);
    return scene != list->loaded.end() ? scene->get() : nullptr;
}

Scene& Scenes::Kept() {
    return list->kept;
}

Ref<Object> Scenes::FindNamed(std::string_view name, Inactive inactive) {
    return FindObject(inactive, [name](const Object& each) { return each.Name() == name; });
}

Ref<Object> Scenes::FindTagged(std::string_view tag, Inactive inactive) {
    return FindObject(inactive, [tag](const Object& each) { return each.Tag() == tag; });
}

void Scenes::Walk(Inactive inactive, const std::function<bool(Object&)>& visit) {
    for (const Scene* scene : All()) {
        if (!scene->Root().Walk(inactive, visit)) return;
    }
}

std::vector<Scene*> Scenes::All() {
    std::vector<Scene*> scenes;
    for (const auto& scene : list->loaded) scenes.push_back(scene.get());
    scenes.push_back(&list->kept);
    return scenes;
}

void Scenes::RunOperations() {
    // The queue is emptied first, so requests made by the work or by `onDone` wait for the next
    // call.
    for (const Request& request : std::exchange(list->requests, {})) {
        request.operation->succeeded = Guarded(request.work);
        request.operation->isDone = true;
        Guarded(request.operation->onDone);
    }
}

bool Scenes::HasWaitingOperations() {
    return !list->requests.empty();
}

void Scenes::LoadNow(const std::string& name, LoadMode mode) {
    // Read first: a broken file leaves the running scenes as they are.
    const Ref<Template> source = Assets::Load<Template>("scenes/" + name);

    // Taken before the new scene is added, so it isn't unloaded with the others; the last entry is
    // the kept scene.
    std::vector<Scene*> previous = All();
    previous.pop_back();
    Scene& scene = list->Add(name, ProjectSettings::Current().IndexOfScene(name));
    if (mode == LoadMode::Single) {
        // Active before the unloading, so parentless objects created by callbacks in between go
        // into the new scene.
        SetActive(scene);
        UnloadNow(previous);
    }
    Cloner::FillScene(source->Root(), scene);
    Guarded([&] { OnLoaded(scene); });
}

void Scenes::UnloadNow(const std::vector<Scene*>& scenes) {
    std::vector<Object*> roots;
    roots.reserve(scenes.size());
    for (const Scene* scene : scenes) roots.push_back(&scene->Root());
    // All objects go before any scene expires, so callbacks can still reach theirs.
    World::Current().DestroyNow(roots);

    for (Scene* scene : scenes) {
        // Looked up each time, as callbacks may have added scenes. The kept scene isn't in the
        // list: it loses its objects but stays.
        const auto place = std::ranges::find(list->loaded, scene, &std::unique_ptr<Scene>::get);
        if (place == list->loaded.end()) continue;
        scene->Expire();
        World::Current().Bury(std::move(*place));
        list->loaded.erase(place);
    }
}

// Active runs first so that a scene exists when All takes its snapshot; one made during the
// callbacks would be left out.
void Scenes::UnloadEverything() {
    // Objects made by the last callbacks land in the dying active scene and never come to life.
    Active();
    UnloadNow(All());
}

}  // namespace engine

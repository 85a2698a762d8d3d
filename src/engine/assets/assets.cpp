/*
 * Finds files under a list of roots and turns them into assets, all owned by one `Library` per
 * run. `Load` makes each named asset once and then returns the same one; `Read` takes either a
 * name, which it passes to `Load`, or fields written in place, which become an unnamed asset. The
 * roots must be set before anything is looked up, and `LoadEverything` visits only templates, the
 * kinds given to `AddKind` and the noted lazy references.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "engine/core/per_run.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* TYPE_KEY = "type";

struct Library {
    std::vector<fs::path> roots;
    std::map<std::string, AssetKind> kindByFolder;
    /// An entry is null while its asset is being made.
    std::unordered_map<std::string, std::unique_ptr<Asset>> named;
    std::vector<std::unique_ptr<Asset>> unnamed;
    std::vector<std::pair<AssetKind, Data>> lazyReferences;
};

PerRun<Library> library;

// The file's own `type` wins over the default type of its kind.
const TypeInfo& TypeGivenBy(const Data& fields, const AssetKind& kind) {
    const Data* name = fields.Find(TYPE_KEY);
    return name ? TypeRegistry::Named(*name) : kind.type();
}

std::string WithoutExtension(const std::string& path) {
    return fs::path(path).replace_extension().generic_string();
}

}  // namespace

std::optional<fs::path> Assets::FindFile(const std::string& path) {
    const fs::path relative = fs::path(path).lexically_normal();
    // Normalizing leaves ".." only at the front of a relative path, so the first part is all that
    // needs a look: "a/../b" becomes "b", while "../b" is refused.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    // The first root that has the file wins, so the order of the roots decides which copy is used.
    for (const fs::path& root : library->roots) {
        std::error_code ignored;
        if (fs::is_regular_file(root / relative, ignored)) return root / relative;
    }
    return std::nullopt;
}

std::string Assets::ReadFile(const std::string& path) {
    const std::optional<fs::path> file = FindFile(path);
    // A file that wasn't found becomes an empty path, which can't be opened, so one check covers
    // missing and unreadable files.
    std::ifstream stream(file.value_or(fs::path()), std::ios::binary);
    if (!stream) throw ContentError(fmt::format("there is no asset file '{}'", path));
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

std::vector<std::string> Assets::ListFiles(const std::string& folder) {
    // A path present under several roots is listed once, and the result is sorted.
    std::set<std::string> paths;
    for (const fs::path& root : library->roots) {
        std::error_code ignored;
        // With the error code, a root without this folder gives an empty range and doesn't throw.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
            if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root).generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

std::vector<std::string> Assets::LoadEverything() {
    std::vector<std::string> problems;
    // Catches each failure by itself, so that one broken file doesn't keep the rest from being
    // tried.
    const auto attempt = [&](const std::function<void()>& load) {
        try {
            load();
        } catch (const std::exception& failure) {
            problems.emplace_back(failure.what());
        }
    };

    for (const char* folder : Template::SOURCE_FOLDERS) {
        for (const std::string& path : ListFiles(folder)) {
            if (path.ends_with(".yaml")) attempt([&] { Load<Template>(Template::NameOf(WithoutExtension(path))); });
        }
    }
    for (const auto& [folder, kind] : library->kindByFolder) {
        for (const std::string& path : ListFiles(folder)) {
            // A kind with its own loader may use other formats, so there only notes in `.md` are
            // passed over.
            if (path.ends_with(".md") || (!kind.load && !path.ends_with(".yaml"))) continue;
            attempt([&] {
                // Many classes share the settings folder, so there nothing but the file says which it is.
                if (folder == Asset::FOLDER) ReadYaml(path)[TYPE_KEY];
                // "clips/hero/run.glb" becomes "hero/run". Two files that differ only in extension
                // give the same name, and the second then gets the asset already made.
                Load(kind, WithoutExtension(path).substr(folder.size() + 1));
            });
        }
    }
    // Goes by index and asks for the size each time, because reading one reference may note more
    // of them. The pair is copied for the same reason: the vector may move its entries meanwhile.
    for (std::size_t i = 0; i < library->lazyReferences.size(); ++i) {
        const auto [kind, name] = library->lazyReferences[i];
        attempt([&] { Read(kind, name); });
    }
    return problems;
}

void Assets::NoteLazyReference(const AssetKind& kind, const Data& name) {
    library->lazyReferences.emplace_back(kind, name);
}

void Assets::SetRoots(std::vector<fs::path> roots) {
    library->roots = std::move(roots);
}

void Assets::AddKind(const AssetKind& kind) {
    // A folder that is already known keeps its first kind.
    library->kindByFolder.emplace(kind.folder, kind);
}

Asset& Assets::Load(const AssetKind& kind, const std::string& name) {
    const std::string key = fmt::format("{}/{}", kind.folder, name);
    // A filled entry is returned, an old empty one means that its asset is still being made
    // further up the call stack, and a new one is made now. The reference to the slot stays good
    // while nested loads add entries, since an `unordered_map` doesn't move its elements.
    const auto [entry, isNew] = library->named.try_emplace(key);
    std::unique_ptr<Asset>& slot = entry->second;
    if (slot) return *slot;
    if (!isNew) throw ContentError(fmt::format("'{}' contains itself", name));

    // The asset is listed before its references are read, so that assets can refer to each other.
    try {
        if (kind.load) {
            // The slot stays empty until the loader returns, so a loader that comes back to its
            // own asset gets the "contains itself" error.
            slot = kind.load(name);
            slot->_assetName = name;
            slot->Loaded();
        } else {
            const Data fields = ReadYaml(key + ".yaml");
            const TypeInfo& type = TypeGivenBy(fields, kind);
            // Filled before the fields are read, so a cycle of references gets this asset back,
            // though possibly with fields still unread and `Loaded` not yet called.
            slot = fields.Blame([&] { return type.Create<Asset>(); });
            slot->_assetName = name;
            type.Read(InstanceOf(*slot), fields, {}, TYPE_KEY);
            fields.Blame([&] { slot->Loaded(); });
        }
    } catch (...) {
        // Without this, the empty entry would make the next attempt report that the asset contains
        // itself.
        library->named.erase(key);
        throw;
    }
    return *slot;
}

// An asset written in place is made anew on each call and has no entry to be found by. It is kept
// only after `Loaded` succeeds; a failure before that destroys it.
Asset& Assets::Read(const AssetKind& kind, const Data& data) {
    if (!data.IsMap()) {
        const std::string& name = data.Text();
        return data.Blame([&]() -> Asset& { return Load(kind, name); });
    }
    const TypeInfo& type = TypeGivenBy(data, kind);
    std::unique_ptr<Asset> asset = data.Blame([&] { return type.Create<Asset>(); });
    type.Read(InstanceOf(*asset), data, {}, TYPE_KEY);
    data.Blame([&] { asset->Loaded(); });
    return Keep(std::move(asset));
}

Asset& Assets::Keep(std::unique_ptr<Asset> asset) {
    // Growing the vector moves the pointers but not the assets, so references given out earlier
    // stay good.
    return *library->unnamed.emplace_back(std::move(asset));
}

void Assets::Later(std::function<void()> work) {
    Application::Current().Post(std::move(work));
}

}  // namespace engine

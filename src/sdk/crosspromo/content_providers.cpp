/*
 * Turns a creative's path into a picture or a video by picking a provider for its source type. The
 * manager makes a provider for each call, as they hold no state, and passes on its result. The
 * providers for shipped art load through LoadQuietly and log a failure, while the web provider
 * logs the request and loads nothing.
 */
#include "sdk/crosspromo/content_providers.h"

#include "engine/video/video_player.h"
#include "sdk/core/logger.h"

namespace MorvaneSDK {

using namespace engine;

namespace {

// Turns a ContentError into an empty Ref, so callers can test the result and write their own log
// line. Other exceptions pass through.
template <class T>
Ref<T> LoadQuietly(const std::string& name) {
    try {
        return Assets::Load<T>(name);
    } catch (const ContentError&) {
        return {};
    }
}

class IContentProvider {
public:
    virtual ~IContentProvider() = default;

    virtual Ref<Texture> LoadSprite(const std::string& path) const = 0;
    virtual Ref<VideoClip> LoadVideo(const std::string& path) const = 0;
};

class ResourcesContentProvider : public IContentProvider {
    Ref<Texture> LoadSprite(const std::string& path) const override { return Load<Texture>(path); }
    Ref<VideoClip> LoadVideo(const std::string& path) const override { return Load<VideoClip>(path); }

    template <class T>
    static Ref<T> Load(std::string name) {
        if (name.starts_with(CrossPromoUtils::RESOURCES_PREFIX))
            name.erase(0, CrossPromoUtils::RESOURCES_PREFIX.size());
        const Ref<T> asset = LoadQuietly<T>(name);
        if (!asset) LogError("[CrossPromo] ResourcesContentProvider: Resource not found at path: {}", name);
        return asset;
    }
};

class SpriteAtlasContentProvider : public IContentProvider {
    Ref<Texture> LoadSprite(const std::string& path) const override {
        const std::string name = path.substr(CrossPromoUtils::ATLAS_PREFIX.size());
        if (const auto sprite = LoadQuietly<Texture>(name)) return sprite;

        // The split serves the log only: "icons/star" is sprite "star" in atlas "icons". Without a
        // slash rfind gives npos, and both parts are the whole name, as npos + 1 wraps to 0.
        const std::size_t slash = name.rfind('/');
        const std::string atlas = name.substr(0, slash);
        if (Assets::ListFiles(fmt::format("{}/{}", Texture::FOLDER, atlas)).empty()) {
            LogError("[CrossPromo] Failed to load Atlas {}", atlas);
        } else {
            LogError("[CrossPromo] Failed to load Sprite {} from Atlas {}", name.substr(slash + 1), atlas);
        }
        return {};
    }

    Ref<VideoClip> LoadVideo(const std::string&) const override {
        LogError("[CrossPromo] Atlas cannot contain video!");
        return {};
    }
};

class WebContentProvider : public IContentProvider {
    Ref<Texture> LoadSprite(const std::string&) const override {
        LogError("WebContentProvider: NotImplementedMethod: LoadSprite");
        return {};
    }

    Ref<VideoClip> LoadVideo(const std::string&) const override {
        LogError("WebContentProvider: NotImplementedMethod: LoadVideo");
        return {};
    }
};

// Null for the other source types, for which the manager returns an empty Ref.
std::unique_ptr<IContentProvider> ProviderFor(ContentSourceType type) {
    switch (type) {
        case ContentSourceType::Resources: return std::make_unique<ResourcesContentProvider>();
        case ContentSourceType::Atlas: return std::make_unique<SpriteAtlasContentProvider>();
        case ContentSourceType::Url: return std::make_unique<WebContentProvider>();
        default: return nullptr;
    }
}

}  // namespace

Ref<Texture> ContentProviderManager::LoadSprite(const std::string& path) const {
    const auto provider = ProviderFor(CrossPromoUtils::GetContentTypeForCurrentPath(path));
    return provider ? provider->LoadSprite(path) : nullptr;
}

Ref<VideoClip> ContentProviderManager::LoadVideo(ContentSourceType type, const std::string& path) const {
    const auto provider = ProviderFor(type);
    return provider ? provider->LoadVideo(path) : nullptr;
}

}  // namespace MorvaneSDK

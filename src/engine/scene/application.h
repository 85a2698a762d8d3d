#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/type_info.h"
#include "engine/core/clock.h"
#include "engine/core/event.h"

namespace engine {

class Component;

struct LaunchOptions {
    /// Searched in this order.
    std::vector<std::filesystem::path> assetRoots;
    /// Where everything saved lives.
    std::filesystem::path dataDir;
    /// Must outlive the application.
    const Clock* clock = nullptr;
    std::uint64_t seed = 0;
    /// Whether debug panels and traces exist.
    bool debugBuild = false;
    std::string version = "1.0.0";
};

/// The moments of a frame at which the engine's modules do their work, in order.
enum class Phase {
    Input,            ///< First of all, after scene loads and posted calls.
    Simulation,       ///< In each physics step, after the components' own.
    Tweens,           ///< After updates and routines.
    Animation,        ///< Before late updates.
    AfterLateUpdate,  ///< For what follows the final pose.
    Cameras,          ///< From here to the drawing, objects are between their physics steps.
    AfterCameras,     ///< For what depends on the view, drawn or not.
    Drawing,          ///< Skipped in a frame that isn't drawn, so it must change nothing that game code can see.
    Count,
};

/// One run of the game, from launch to quit. There is one at a time; ending it destroys every object and resets all
/// per-run state. It has no loop of its own: whoever owns it calls `Frame`.
class Application {
public:
    explicit Application(LaunchOptions options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Throws when there is none.
    static Application& Current();
    const LaunchOptions& Options() const { return _options; }

    /// Makes components, assets and polymorphic values known to asset files, by their class names.
    template <class... Types>
    void Register() {
        (RegisterOne<Types>(), ...);
    }
    /// Hooks a module into every frame. Hooks of one phase run in the order added.
    void On(Phase phase, std::function<void()> hook);
    /// Calls `work` at the start of the next frame, in the order posted. Safe from any thread.
    void Post(std::function<void()> work);

    /// Runs one frame, as long as the clock says has passed since the last.
    void Frame(bool draw);

    /// Goes to the background or comes back. While paused, `Frame` does nothing.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    /// Raised before the components hear of it, as is `onQuitting`.
    Event<bool> onPaused;
    Event<> onQuitting;

    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    /// The frames a second that the owner's loop should not exceed.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }
    /// How many refreshes of the display a frame waits for: 0 leaves the pace to `TargetFrameRate` alone.
    int VSyncCount() const { return _vSyncCount; }
    void SetVSyncCount(int count) { _vSyncCount = std::max(count, 0); }

private:
    template <class T>
    void RegisterOne() {
        TypeRegistry::Add(TypeOf<T>());
        if constexpr (std::is_base_of_v<Asset, T>) Assets::AddKind(AssetKind::Of<T>());
    }

    void Run(Phase phase);
    void RunPosted();
    void RunPhysicsStep();
    static void Broadcast(const std::function<void(Component&)>& call);

    LaunchOptions _options;
    std::array<std::vector<std::function<void()>>, static_cast<std::size_t>(Phase::Count)> _hooks;
    std::mutex _postedMutex;
    std::vector<std::function<void()>> _posted;
    int _targetFrameRate = 60;
    int _vSyncCount = 1;
    bool _paused = false;
    bool _quitRequested = false;
};

}  // namespace engine

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"

/// A folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// An application on a virtual clock and a temporary data folder, which can be stepped and relaunched.
/// Tests get it through `EngineTest`; the playtest tool uses it as it is.
class Sandbox {
public:
    static constexpr double FRAME = 1.0 / 60;

    Sandbox();
    virtual ~Sandbox();

    /// Starts the application, after quitting the running one. The data folder and the clock carry over.
    void Launch();
    void Quit() { _application.reset(); }
    engine::Application& App() { return engine::Application::Current(); }

    void Step(int frames = 1);
    /// One frame that lasts this long.
    void StepOnce(double seconds);
    void RunFor(double seconds);
    /// Steps until the condition holds, and says whether it did in time.
    bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 10);
    /// Saves what the screen shows now as a PNG, whether frames are being drawn or not.
    void Screenshot(const std::filesystem::path& png);

    // The finger, in logical pixels, reported 60 times a second with its times. Each call steps until the game has
    // seen it.
    void Press(engine::Vec2 point);
    /// Moves it there evenly over so many frames.
    void DragTo(engine::Vec2 point, int frames = 1);
    void Release();
    void Tap(engine::Vec2 point);
    /// Taps the middle of a UI object. Does nothing and returns false when it is inactive, invisible, off the screen,
    /// covered or locked.
    [[nodiscard]] bool TapOn(const engine::Ref<engine::Object>& target);

    /// Adds a file that takes precedence over the shipped assets.
    void WriteAsset(const std::string& path, const std::string& content);
    /// Instantiates a template given as text.
    engine::Ref<engine::Object> Spawn(const std::string& yaml);

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();
    /// How many lines of any severity have contained `text`.
    int CountLogged(std::string_view text);
    /// How many lines of this severity have contained `text`.
    int CountLogged(std::string_view text, engine::Severity severity);

    engine::VirtualClock clock;
    /// For the next launch.
    engine::LaunchOptions options;
    bool drawsFrames = false;
    /// Told how many milliseconds the machine took for each frame.
    std::function<void(double)> afterFrame;

protected:
    /// Called at each launch, before the first frame.
    virtual void Install(engine::Application& application);

private:
    TemporaryFolder _folder;
    std::mutex _logMutex;
    std::vector<std::pair<engine::Severity, std::string>> _lines;
    std::vector<std::string> _errors;
    int _spawned = 0;
    std::unique_ptr<engine::Application> _application;
};

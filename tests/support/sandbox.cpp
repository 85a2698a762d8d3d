/*
 * Runs an application on a temporary folder for its data and added assets, a virtual clock and a
 * log kept in memory. Launching replaces the running application but keeps the folder, the clock
 * and the log. The ways of letting time pass all end in StepOnce, which advances the clock and
 * then runs one frame.
 */
#include "support/sandbox.h"

#include <cstdlib>
#include <fstream>

#include "engine/modules.h"
#include "engine/render/graphics.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

/// The kit's buttons name the game's click sound. With the engine alone they are silent.
class ButtonWithAudioOnClick : public Component {};

}  // namespace

TemporaryFolder::TemporaryFolder() {
    // mkdtemp writes the final name over the six X in place, so it needs a string it can change.
    std::string pattern = (fs::temp_directory_path() / "shimra-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Can't make a temporary folder");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

Sandbox::Sandbox() {
    const fs::path binaries = fs::read_symlink("/proc/self/exe").parent_path();
    options.assetRoots = {_folder.Path() / "assets", binaries / "assets", binaries / "baked"};
    options.dataDir = _folder.Path() / "data";
    options.clock = &clock;
    fs::create_directories(options.dataDir);

    Log::SetSink([this, echoes = std::getenv("SHIMRA_LOG") != nullptr](Severity severity, std::string_view line) {
        const std::scoped_lock lock(_logMutex);
        _lines.emplace_back(severity, line);
        if (severity == Severity::Error) _errors.emplace_back(line);
        if (echoes) fmt::print(stderr, "{}\n", line);
    });
}

Sandbox::~Sandbox() {
    // Quitting first lets lines logged on the way out reach the sink, which captures `this` and so
    // has to go before the members do.
    Quit();
    Log::SetSink({});
}

void Sandbox::Launch() {
    // Without this the assignment below would build the new application while the old one still
    // lived.
    Quit();
    _application = std::make_unique<Application>(options);
    Install(*_application);
}

void Sandbox::Install(Application& application) {
    InstallEngine(application);
    application.Register<ButtonWithAudioOnClick>();
}

void Sandbox::Step(int frames) {
    for (int i = 0; i < frames; ++i) StepOnce(FRAME);
}

void Sandbox::StepOnce(double seconds) {
    clock.Advance(seconds);
    const auto start = std::chrono::steady_clock::now();
    App().Frame(drawsFrames);
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    if (afterFrame) afterFrame(taken.count());
}

// Rounds to whole frames: 0.5 s is 30 frames, 0.01 s is one and 0.005 s is none.
void Sandbox::RunFor(double seconds) {
    Step(RoundToInt(seconds / FRAME));
}

// The condition is tested before the deadline, so one that already holds takes no frame and one
// met by the last frame still counts. The timeout is in virtual time.
bool Sandbox::RunUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    const double deadline = clock.Real() + timeoutSeconds;
    while (!condition()) {
        if (clock.Real() >= deadline) return false;
        Step();
    }
    return true;
}

void Sandbox::Screenshot(const fs::path& png) {
    Graphics::Screenshot(png);
}

void Sandbox::WriteAsset(const std::string& path, const std::string& content) {
    const fs::path file = _folder.Path() / "assets" / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

// The counter gives each call its own file, so one spawned template does not overwrite another.
Ref<Object> Sandbox::Spawn(const std::string& yaml) {
    const std::string name = fmt::format("spawned_{}", ++_spawned);
    WriteAsset(fmt::format("templates/{}.yaml", name), yaml);
    return Instantiate(Assets::Load<Template>(name));
}

std::vector<std::string> Sandbox::TakeErrors() {
    const std::scoped_lock lock(_logMutex);
    return std::exchange(_errors, {});
}

// Counts lines, not occurrences, since the sandbox was made; TakeErrors does not lower the count.
int Sandbox::CountLogged(std::string_view text) {
    const std::scoped_lock lock(_logMutex);
    const auto contains = [text](const auto& line) { return line.second.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(_lines, contains));
}

int Sandbox::CountLogged(std::string_view text, Severity severity) {
    const std::scoped_lock lock(_logMutex);
    const auto matches = [&](const auto& line) {
        return line.first == severity && line.second.find(text) != std::string::npos;
    };
    return static_cast<int>(std::ranges::count_if(_lines, matches));
}

#include "engine/input/pointer.h"

#include <deque>

#include "engine/engine.h"

namespace engine {
namespace {

struct Report {
    enum class Kind { Press, Move, Release, Cancel } kind;
    Vec2 position;
};

struct Input {
    std::deque<Report> reports;
    Vec2 position;
    bool down = false;
    bool wasDown = false;
    bool cancelled = false;
    std::string keysToRelease;
    std::string releasedKeys;

    void BeginFrame() {
        releasedKeys = std::exchange(keysToRelease, {});
        wasDown = down;
        cancelled = false;
        for (; !reports.empty() && down == wasDown; reports.pop_front()) {
            const Report& report = reports.front();
            position = report.position;
            cancelled = report.kind == Report::Kind::Cancel;
            if (report.kind != Report::Kind::Move) down = report.kind == Report::Kind::Press;
        }
    }
};

PerRun<Input> input;

}  // namespace

bool Pointer::IsDown() {
    return input->down;
}
bool Pointer::WentDown() {
    return input->down && !input->wasDown;
}
bool Pointer::WentUp() {
    return !input->down && input->wasDown;
}
bool Pointer::WasCancelled() {
    return WentUp() && input->cancelled;
}
Vec2 Pointer::Position() {
    return input->position;
}
void Pointer::Press(Vec2 position) {
    input->reports.push_back({Report::Kind::Press, position});
}
void Pointer::Move(Vec2 position) {
    input->reports.push_back({Report::Kind::Move, position});
}
void Pointer::Release(Vec2 position) {
    input->reports.push_back({Report::Kind::Release, position});
}
void Pointer::Cancel() {
    input->reports.assign(1, {Report::Kind::Cancel, input->position});
}
bool Keyboard::WentUp(char key) {
    return input->releasedKeys.find(key) != std::string::npos;
}
void Keyboard::Release(char key) {
    input->keysToRelease += key;
}

void InstallInput(Application& application) {
    application.On(Phase::Input, [] { input->BeginFrame(); });
    // The release of a finger that was down when the game left the screen may never be reported.
    application.onPaused.Add([](bool paused) {
        if (paused) Pointer::Cancel();
    });
}

}  // namespace engine

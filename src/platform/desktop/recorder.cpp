/*
 * Keeps a bounded log of the calls that Record formats, and gives services their shared answers:
 * delayed callbacks and the error for a missing network.
 */
#include "platform/desktop/recorder.h"

#include <algorithm>

#include "engine/scene/application.h"
#include "platform/device.h"
#include "platform/services.h"

namespace platform {
namespace {

constexpr std::size_t CALLS_KEPT = 500;
constexpr int NO_NETWORK = -1009;

}  // namespace

int Recorder::CountCalls(std::string_view beginning) const {
    // Matches by prefix: "Show" also counts "ShowBanner(...)", while "Show(" doesn't.
    return static_cast<int>(
        std::ranges::count_if(_calls, [&](const auto& call) { return call.starts_with(beginning); }));
}

void Recorder::Later(std::function<void()> answer) {
    engine::Application::Current().Post(std::move(answer));
}

std::optional<ClientError> Recorder::NetworkError() {
    if (Get<IDevice>().IsOnline()) return std::nullopt;
    return ClientError{NO_NETWORK, "No network"};
}

void Recorder::Append(std::string call) {
    // Dropping the oldest call here means that counts cover the last 500 calls at most.
    if (_calls.size() == CALLS_KEPT) _calls.pop_front();
    _calls.push_back(std::move(call));
}

}  // namespace platform

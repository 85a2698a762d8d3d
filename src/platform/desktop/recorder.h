#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/ranges.h>

#include "platform/client_error.h"

namespace platform {

/// Base of the desktop's services: remembers the latest calls, for tests.
class Recorder {
public:
    /// Oldest first, as "Name(argument, argument)". Keys and secrets are never among the arguments.
    const std::deque<std::string>& Calls() const { return _calls; }
    int CountCalls(std::string_view beginning) const;

protected:
    template <class... Args>
    void Record(std::string_view name, const Args&... arguments) {
        Append(fmt::format("{}({})", name, fmt::join(std::forward_as_tuple(arguments...), ", ")));
    }

    /// Answers on the next frame, as a real client would at the earliest.
    static void Later(std::function<void()> answer);
    /// What a request that needs the network fails with; nothing while the device is online.
    static std::optional<ClientError> NetworkError();

private:
    void Append(std::string call);

    std::deque<std::string> _calls;
};

}  // namespace platform

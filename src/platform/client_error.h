#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

/// Why an outside service could not do what it was asked.
struct ClientError {
    int code = 0;
    std::string message;
};

/// Called once, on a later frame, when a request has ended; without an error when it went well.
using Completion = std::function<void(const std::optional<ClientError>&)>;

}  // namespace platform

#pragma once

#include <filesystem>
#include <optional>

#include <glm/vec2.hpp>

namespace app {

struct CommandLine {
    static CommandLine Parse(int argc, const char* const* argv);

    /// Set when help or a mistake has been printed, and there is nothing left to do.
    std::optional<int> exitStatus;
    /// Empty for the user's own folder.
    std::filesystem::path dataDir;
    glm::ivec2 windowSize{540, 960};
    /// Shows the tester's panels and traces, as a build for debugging always does.
    bool debug = false;
};

}  // namespace app

#pragma once

#include <filesystem>

#include "engine/scene/application.h"

namespace engine {

/// Where everything that this run saves lives.
class DataFolder {
public:
    static const std::filesystem::path& Path() { return Application::Current().Options().dataDir; }
};

}  // namespace engine

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// The whole file, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes beside `path`, syncs and renames: whenever the process dies, the file holds all of its old content or all
/// of the new. Returns what went wrong, in which case the old content is untouched.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

/// Moves a damaged file out of the way, to its name followed by ".damaged", where a person can still look at it.
void SetAside(const std::filesystem::path& path);

}  // namespace engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include <sys/types.h>

namespace engine {

/// Opens a file of the data folder as open(2) does, but never waits on it: whatever is there that is not a regular
/// file, such as a pipe, a device or a folder, is refused without being opened, and anything put in its place in
/// between is opened without waiting and refused all the same. Returns the descriptor, or -1 with `error` set.
int OpenRegularFile(const std::filesystem::path& path, int flags, std::error_code& error, mode_t mode = 0644);

/// The whole file, opened as `OpenRegularFile` does. Nothing when it can't be read, or holds more than `largest`
/// bytes, which `error` then tells: `std::errc::no_such_file_or_directory` when it is missing.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code& error,
                                    std::uintmax_t largest = std::numeric_limits<std::uintmax_t>::max());
/// The whole file, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// The whole file, or nothing when it is missing or cannot be read. One that is there but can't be read is set aside
/// with a warning, as a damaged file is, so that the next save keeps what it may hold and it is said once.
std::optional<std::string> ReadOrSetAside(const std::filesystem::path& path);

/// Writes beside `path`, syncs and renames: whenever the process dies, the file holds all of its old content or all
/// of the new. Whatever is no file in the place of the draft is set aside first. Returns what went wrong, in which case
/// the old content is untouched.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

/// Adds `content` at the end of the file, which it makes when it is missing. Returns what went wrong.
[[nodiscard]] std::error_code AppendToFile(const std::filesystem::path& path, std::string_view content);

/// Moves a damaged file out of the way, to its name followed by ".damaged", where a person can still look at it. Says
/// whether it moved: in a folder that can't be written it stays.
bool SetAside(const std::filesystem::path& path);

/// Sets a damaged file aside with a warning, "PATH FAULT and was set aside: DETAIL". One that stays, as in a folder
/// that can't be written, is said the first time only in a run, however often it is found.
void SetAsideWithWarning(const std::filesystem::path& path, std::string_view fault, std::string_view detail);

/// Whether a link to a regular file counts as one. SQLite refuses a link in the place of the files it keeps beside a
/// database, and a draft written through one would write wherever it leads.
enum class Links { AreFollowed, AreNoFiles };

/// Sets aside, with the warning of `ReadOrSetAside`, whatever is at `path` that is not a regular file, nor a link to
/// one if `links` follows them. Says whether there was such a thing.
bool SetAsideIfNoFile(const std::filesystem::path& path, Links links = Links::AreFollowed);

}  // namespace engine

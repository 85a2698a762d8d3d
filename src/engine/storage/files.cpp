#include "engine/storage/files.h"

#include <cerrno>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace engine {
namespace {

/// What is refused for not being a regular file.
class FileKindCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "file kind"; }
    std::string message(int) const override { return "not a regular file"; }
};

/// Damaged files that could not be set aside. Each is worth one line a run, not one each time it is read.
PerRun<std::set<std::filesystem::path>> keptDamaged;

std::error_code NotARegularFile() {
    static const FileKindCategory category;
    return {1, category};
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix) {
    return path += suffix;
}

std::error_code WriteAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) content.remove_prefix(static_cast<size_t>(written));
    }
    return {};
}

/// Writes and closes the file, and says what went wrong first.
std::error_code WriteAndClose(int file, std::string_view content, bool syncs) {
    std::error_code error = WriteAll(file, content);
    if (!error && syncs && fdatasync(file) != 0) error = LastError();
    if (close(file) != 0 && !error) error = LastError();
    return error;
}

/// Whether something is at `path` that is not a regular file, nor a link to one if `links` follows them.
bool IsThereButNoFile(const std::filesystem::path& path, Links links = Links::AreFollowed) {
    std::error_code unknown;
    const std::filesystem::file_status status = links == Links::AreFollowed
                                                    ? std::filesystem::status(path, unknown)
                                                    : std::filesystem::symlink_status(path, unknown);
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

void SetAsideUnreadable(const std::filesystem::path& path, const std::error_code& error) {
    SetAsideWithWarning(path, "cannot be read", error.message());
}

}  // namespace

int OpenRegularFile(const std::filesystem::path& path, int flags, std::error_code& error, mode_t mode) {
    error.clear();
    if (IsThereButNoFile(path)) return error = NotARegularFile(), -1;
    // Opening a pipe waits for its other end; without waiting, it opens or fails at once, and is then refused.
    const int file = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (file < 0) return error = LastError(), -1;
    struct stat status{};
    if (fstat(file, &status) != 0) {
        error = LastError();
    } else if (!S_ISREG(status.st_mode)) {
        error = NotARegularFile();
    }
    if (error) return close(file), -1;
    if ((flags & O_NONBLOCK) == 0) fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK);
    return file;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code& error, std::uintmax_t largest) {
    const int file = OpenRegularFile(path, O_RDONLY, error);
    if (file < 0) return std::nullopt;

    std::string content;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = read(file, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) error = LastError();
        if (got > 0 && content.size() + static_cast<size_t>(got) > largest) {
            error = std::make_error_code(std::errc::file_too_large);
        }
        if (got <= 0 || error) break;
        content.append(buffer, static_cast<size_t>(got));
    }
    close(file);
    if (error) return std::nullopt;
    return content;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code ignored;
    return ReadFile(path, ignored);
}

std::optional<std::string> ReadOrSetAside(const std::filesystem::path& path) {
    std::error_code error;
    std::optional<std::string> content = ReadFile(path, error);
    if (!content && error != std::errc::no_such_file_or_directory) SetAsideUnreadable(path, error);
    return content;
}

std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
    const auto draft = WithSuffix(path, ".new");
    // What is no file there would refuse every save for ever.
    SetAsideIfNoFile(draft, Links::AreNoFiles);
    std::error_code error;
    const int file = OpenRegularFile(draft, O_WRONLY | O_CREAT | O_TRUNC, error);
    if (file >= 0) error = WriteAndClose(file, content, true);
    if (!error) std::filesystem::rename(draft, path, error);
    if (error) unlink(draft.c_str());
    return error;
}

std::error_code AppendToFile(const std::filesystem::path& path, std::string_view content) {
    std::error_code error;
    const int file = OpenRegularFile(path, O_WRONLY | O_APPEND | O_CREAT, error);
    return file < 0 ? error : WriteAndClose(file, content, false);
}

bool SetAside(const std::filesystem::path& path) {
    // On a read-only disk the file stays, and is found damaged again next time.
    std::error_code failed;
    std::filesystem::rename(path, WithSuffix(path, ".damaged"), failed);
    return !failed;
}

void SetAsideWithWarning(const std::filesystem::path& path, std::string_view fault, std::string_view detail) {
    if (SetAside(path)) return Log::Warning("{} {} and was set aside: {}", path.string(), fault, detail);
    if (keptDamaged->insert(path).second) {
        Log::Warning("{} {}, and stays as it can't be set aside: {}", path.string(), fault, detail);
    }
}

bool SetAsideIfNoFile(const std::filesystem::path& path, Links links) {
    if (!IsThereButNoFile(path, links)) return false;
    SetAsideUnreadable(path, NotARegularFile());
    return true;
}

}  // namespace engine

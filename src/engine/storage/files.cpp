#include "engine/storage/files.h"

#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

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

std::error_code WriteAndSync(const std::filesystem::path& path, std::string_view content) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return LastError();
    std::error_code error = WriteAll(file, content);
    if (!error && fdatasync(file) != 0) error = LastError();
    if (close(file) != 0 && !error) error = LastError();
    return error;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;

    std::string content(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
    const auto draft = WithSuffix(path, ".new");
    std::error_code error = WriteAndSync(draft, content);
    if (!error) std::filesystem::rename(draft, path, error);
    if (error) unlink(draft.c_str());
    return error;
}

void SetAside(const std::filesystem::path& path) {
    // On a read-only disk the file stays, and is found damaged again next time.
    std::error_code ignored;
    std::filesystem::rename(path, WithSuffix(path, ".damaged"), ignored);
}

}  // namespace engine

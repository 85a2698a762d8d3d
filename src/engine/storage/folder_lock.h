#pragma once

#include <filesystem>

namespace engine {

/// Keeps a second copy of the program out of a data folder. The system lets go of it however the process ends.
class FolderLock {
public:
    /// Creates the folder when it is missing.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Whether someone else got there first. A folder that cannot be locked at all is not refused: play goes on.
    bool IsRefused() const { return _isRefused; }

private:
    int _descriptor = -1;
    bool _isRefused = false;
};

}  // namespace engine

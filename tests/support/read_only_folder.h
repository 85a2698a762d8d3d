/*
 * Makes a folder read-only for the lifetime of an object: it clears the owner's write bit on the
 * folder and its direct entries and drops one capability of the thread, then adds both back.
 */
#pragma once

#include <filesystem>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

/// While it lives nothing in the folder can be written or replaced, not even by root: this thread, where the game
/// runs, loses its power to override permissions.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : _folder(std::move(folder)) {
        for (const auto& file : std::filesystem::directory_iterator(_folder)) AllowWriting(file, false);
        AllowWriting(_folder, false);
        OverridePermissions(false);
    }
    ~ReadOnlyFolder() {
        OverridePermissions(true);
        AllowWriting(_folder, true);
        for (const auto& file : std::filesystem::directory_iterator(_folder)) AllowWriting(file, true);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    static void AllowWriting(const std::filesystem::path& path, bool isAllowed) {
        using std::filesystem::perm_options;
        std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                                     isAllowed ? perm_options::add : perm_options::remove);
    }

    // Only the effective set changes. The permitted set keeps the bit, so it can be raised again,
    // and a thread that was never permitted it gains nothing. The 0 in the header means the
    // calling thread, so the object must be destroyed on the thread that made it.
    static void OverridePermissions(bool isAllowed) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
        if (syscall(SYS_capget, &header, data) != 0) return;
        // CAP_DAC_OVERRIDE is 1, so this is bit 1 of the first 32-bit word, a mask of 2.
        const unsigned bit = 1u << (CAP_DAC_OVERRIDE % 32);
        auto& set = data[CAP_DAC_OVERRIDE / 32];
        set.effective = isAllowed ? set.effective | (set.permitted & bit) : set.effective & ~bit;
        syscall(SYS_capset, &header, data);
    }

    std::filesystem::path _folder;
};

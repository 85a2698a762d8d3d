#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The player's key-value store, `prefs.db` in the data folder.
///
/// Every change is on disk when its call returns, so there is nothing to flush. When the disk fails, that is logged
/// and the values last until the game is closed. Reading a key that is absent, or holds another type, gives `fallback`.
class Preferences {
public:
    static bool Has(std::string_view key);

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static void Remove(std::string_view key);

    /// While one lives, changes are held back; when the last one ends they reach the disk at once, so that a kill
    /// keeps all of them or none. The values themselves can be read back at once, as ever.
    class Together {
    public:
        Together();
        ~Together();
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;
    };
};

}  // namespace engine

#pragma once

#include <optional>
#include <string_view>

#include "engine/storage/record_file.h"

namespace Modules::Saves {

/// Saved state too large for a preference: one record to a file, `filename`.dat in the data folder.
/// A record is any value with a `Describe`.
class Serializer {
public:
    /// False when it fails, in which case the record saved before is still there.
    template <engine::Described T>
    static bool Save(std::string_view filename, const T& data) {
        return FileOf(filename).Save(data);
    }

    /// Nothing when the file is missing, damaged or holds another type: the caller starts afresh.
    template <engine::Described T>
    static std::optional<T> Load(std::string_view filename) {
        return FileOf(filename).Load<T>();
    }

    static void Delete(std::string_view filename) { FileOf(filename).Delete(); }
    static bool IsFileExist(std::string_view filename) { return FileOf(filename).Exists(); }

private:
    static engine::RecordFile FileOf(std::string_view filename);
};

}  // namespace Modules::Saves

namespace Saves = Modules::Saves;
using Modules::Saves::Serializer;

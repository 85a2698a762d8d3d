#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/assets/fields.h"

namespace engine {

/// A file that holds one record: any value with described fields.
///
/// The file names the record's class and version. Fields may be added freely, and keep their defaults when an older
/// file lacks them; after any other change give the class a higher `static constexpr int RECORD_VERSION`.
class RecordFile {
public:
    explicit RecordFile(std::filesystem::path path) : _path(std::move(path)) {}

    /// A failure is logged, and leaves the record that was there.
    template <Described T>
    bool Save(const T& record) const {
        return Write(TagOf<T>(), [&] {
            Data data = Encode(record);
            Decode<T>(data);  // What could not be read back, such as a NaN, must not replace what can.
            return data;
        });
    }

    /// Nothing when the file is missing. Nothing and one line of information when it holds another type or version.
    /// Nothing and one warning when it cannot be read, or is damaged, in which case it is set aside.
    template <Described T>
    std::optional<T> Load() const {
        std::optional<T> record;
        Read(TagOf<T>(), [&](const Data& data) { record = Decode<T>(data); });
        return record;
    }

    bool Exists() const;
    void Delete() const;

private:
    template <class T>
    static std::string TagOf() {
        int version = 1;
        if constexpr (requires { T::RECORD_VERSION; }) version = T::RECORD_VERSION;
        return TypeOf<T>().name + " " + std::to_string(version);
    }

    bool Write(const std::string& tag, const std::function<Data()>& encode) const;
    void Read(const std::string& tag, const std::function<void(const Data&)>& decode) const;

    std::filesystem::path _path;
};

}  // namespace engine

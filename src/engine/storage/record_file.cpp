#include "engine/storage/record_file.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/storage/files.h"

// A record file is a line with the checksum of all that follows, a line with the type and version, and then CBOR.

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr std::size_t CHECKSUM_LINE_SIZE = 17;

/// Files whose last save failed. A full disk is worth a line for each file, not one for each change.
PerRun<std::set<std::filesystem::path>> failingFiles;

/// 64-bit FNV-1a, in hexadecimal.
std::string ChecksumLine(std::string_view bytes) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001B3;
    return fmt::format("{:016x}\n", hash);
}

Json ToJson(const Data& data) {
    if (data.IsEmpty()) return nullptr;
    if (data.IsText()) return data.Text();

    Json json = data.IsList() ? Json::array() : Json::object();
    if (data.IsList()) {
        for (const Data& item : data.Items()) json.push_back(ToJson(item));
    } else {
        for (const Data& member : data.Members()) json[member.Key()] = ToJson(member);
    }
    return json;
}

Data FromJson(const Json& json) {
    if (json.is_null()) return {};
    if (!json.is_structured()) return Data(json.get<std::string>());

    Data data(json.is_array() ? Data::Kind::List : Data::Kind::Map);
    for (auto child = json.begin(); child != json.end(); ++child) {
        data.Append(json.is_array() ? std::string() : child.key(), FromJson(*child));
    }
    return data;
}

}  // namespace

bool RecordFile::Exists() const {
    std::error_code ignored;
    return std::filesystem::exists(_path, ignored);
}

void RecordFile::Delete() const {
    std::error_code error;
    std::filesystem::remove(_path, error);
    if (error) Log::Info("{} cannot be deleted: {}", _path.string(), error.message());
}

bool RecordFile::Write(const std::string& tag, const std::function<Data()>& encode) const {
    try {
        std::string body = tag + '\n';
        Json::to_cbor(ToJson(encode()), body);
        if (const auto error = WriteFileAtomically(_path, ChecksumLine(body) + body)) throw std::system_error(error);
        failingFiles->erase(_path);
        return true;
    } catch (const std::exception& failure) {
        if (failingFiles->insert(_path).second) {
            Log::Warning("Progress cannot be saved to {}: {}", _path.string(), failure.what());
        }
        return false;
    }
}

void RecordFile::Read(const std::string& tag, const std::function<void(const Data&)>& decode) const {
    if (!Exists()) return;
    const std::optional<std::string> content = ReadFile(_path);
    // A file that can't be read, or is damaged, costs the player what it held, so each is a warning. One of another
    // type or version is what retiring a record leaves; it is said as information. A missing file is a new start.
    if (!content) return Log::Warning("{} cannot be read", _path.string());

    try {
        const auto body = std::string_view(*content).substr(std::min(CHECKSUM_LINE_SIZE, content->size()));
        if (!content->starts_with(ChecksumLine(body))) throw std::runtime_error("its checksum is wrong");
        if (!body.starts_with(tag + '\n')) return Log::Info("{} does not hold a {}", _path.string(), tag);
        decode(FromJson(Json::from_cbor(body.substr(tag.size() + 1))));
    } catch (const std::exception& failure) {
        SetAside(_path);
        Log::Warning("{} is damaged and was set aside: {}", _path.string(), failure.what());
    }
}

}  // namespace engine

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
/// Far deeper than any record's lists and maps. Reading data recurses once for each level, so that a file that nests
/// without end would exhaust the stack: it is refused as damaged instead, and a record that deep is never written.
constexpr int MAX_DEPTH = 64;

/// Files whose last save failed. A full disk is worth a line for each file, not one for each change.
PerRun<std::set<std::filesystem::path>> failingFiles;

/// 64-bit FNV-1a, in hexadecimal.
std::string ChecksumLine(std::string_view bytes) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001B3;
    return fmt::format("{:016x}\n", hash);
}

/// The library's own reader of CBOR, which gives up on data nested more than `MAX_DEPTH` deep before it goes down.
class ShallowReader : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    explicit ShallowReader(Json& result) : json_sax_dom_parser(result) {}

    bool start_object(std::size_t size) { return Deeper() && json_sax_dom_parser::start_object(size); }
    bool start_array(std::size_t size) { return Deeper() && json_sax_dom_parser::start_array(size); }
    bool end_object() { return --_depth, json_sax_dom_parser::end_object(); }
    bool end_array() { return --_depth, json_sax_dom_parser::end_array(); }

private:
    bool Deeper() { return ++_depth <= MAX_DEPTH; }

    int _depth = 0;
};

Json FromCbor(std::string_view bytes) {
    Json json;
    ShallowReader reader(json);
    if (!Json::sax_parse(bytes, &reader, Json::input_format_t::cbor)) throw std::runtime_error("it nests too deeply");
    return json;
}

Json ToJson(const Data& data, int depth = 1) {
    if (data.IsEmpty()) return nullptr;
    if (data.IsText()) return data.Text();
    if (depth > MAX_DEPTH) throw std::runtime_error("it nests too deeply");

    Json json = data.IsList() ? Json::array() : Json::object();
    if (data.IsList()) {
        for (const Data& item : data.Items()) json.push_back(ToJson(item, depth + 1));
    } else {
        for (const Data& member : data.Members()) json[member.Key()] = ToJson(member, depth + 1);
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
    // A file that can't be read, or is damaged, costs the player what it held, so each is a warning, and is set aside
    // before the next save. One of another type or version is what retiring a record leaves; it is said as
    // information. A missing file is a new start.
    const std::optional<std::string> content = ReadOrSetAside(_path);
    if (!content) return;

    try {
        const auto body = std::string_view(*content).substr(std::min(CHECKSUM_LINE_SIZE, content->size()));
        if (!content->starts_with(ChecksumLine(body))) throw std::runtime_error("its checksum is wrong");
        if (!body.starts_with(tag + '\n')) return Log::Info("{} does not hold a {}", _path.string(), tag);
        decode(FromJson(FromCbor(body.substr(tag.size() + 1))));
    } catch (const std::exception& failure) {
        SetAsideWithWarning(_path, "is damaged", failure.what());
    }
}

}  // namespace engine

/*
 * Turns a Value tree into compact JSON by visiting it recursively and appending to one string.
 * Lists and properties call back into the visitor for what they hold, and keys take the same path
 * as text values, so both are escaped alike. Text is decoded from UTF-8 first, because escapes are
 * written by code point and not by byte.
 */
#include "sdk/core/json_utility.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/text/utf8.h"

namespace MorvaneSDK::JsonUtility {
namespace {

constexpr char32_t FIRST_SUPPLEMENTARY = 0x10000;

std::string Escape(char32_t code) {
    switch (code) {
        case '"': return "\\\"";
        case '\\': return "\\\\";
        case '\b': return "\\b";
        case '\f': return "\\f";
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: break;
    }
    if (code >= ' ' && code <= '~') return {static_cast<char>(code)};
    if (code < FIRST_SUPPLEMENTARY) return fmt::format("\\u{:04x}", static_cast<unsigned>(code));
    // Code points past four hex digits need a surrogate pair. For U+1F600 the offset is 0xF600:
    // its high bits give 0x3D and so d83d, its low ten bits 0x200 and so de00.
    const unsigned offset = code - FIRST_SUPPLEMENTARY;
    return fmt::format("\\u{:04x}\\u{:04x}", 0xD800 + (offset >> 10), 0xDC00 + (offset & 0x3FF));
}

struct Writer {
    void operator()(std::monostate) { out += "null"; }
    // For a flag this beats the integral template below, which would otherwise accept bool too.
    void operator()(bool flag) { out += flag ? "true" : "false"; }
    void operator()(std::integral auto number) { out += fmt::to_string(number); }
    void operator()(std::floating_point auto number) { out += std::isfinite(number) ? fmt::to_string(number) : "null"; }

    void operator()(const std::string& text) {
        out += '"';
        for (const char32_t code : engine::DecodeUtf8(text)) out += Escape(code);
        out += '"';
    }

    void operator()(const std::vector<Value>& list) {
        out += '[';
        for (const char* separator = ""; const Value& item : list) {
            // The exchange yields an empty string for the first item and a comma from then on, so
            // an empty list is just brackets.
            out += std::exchange(separator, ",");
            Write(item);
        }
        out += ']';
    }

    void operator()(const Properties& properties) {
        out += '{';
        for (const char* separator = ""; const auto& [key, value] : properties) {
            out += std::exchange(separator, ",");
            (*this)(key);
            out += ':';
            Write(value);
        }
        out += '}';
    }

    // The cast shows std::visit the variant that Value is built on.
    void Write(const Value& value) { std::visit(*this, static_cast<const Value::variant&>(value)); }

    std::string out;
};

}  // namespace

std::string Serialize(const Value& value) {
    Writer writer;
    writer.Write(value);
    // A member of a local is not moved by a plain return, so the move is spelled out.
    return std::move(writer.out);
}

}  // namespace MorvaneSDK::JsonUtility

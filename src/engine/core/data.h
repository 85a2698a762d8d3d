#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A mistake in an asset. Its text starts with the file and line where those are known.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A tree of text values, lists and maps that remembers where it was written: a parsed YAML file, or a record on its
/// way to or from disk. Asking a node for what it isn't throws a `ContentError` that names its file and line.
class Data {
public:
    enum class Kind { Empty, Text, List, Map };

    Data() = default;
    explicit Data(Kind kind) : _kind(kind) {}
    explicit Data(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
    /// `file` is the name that errors give.
    static Data ParseYaml(const std::string& yaml, const std::string& file);

    bool IsEmpty() const { return _kind == Kind::Empty; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    const std::string& Text() const;
    bool Bool() const;
    int Int() const;
    float Float() const;
    /// The elements of a list. An empty node has none.
    const std::vector<Data>& Items() const;
    /// The members of a map in the order written, each with its `Key`. An empty node has none.
    const std::vector<Data>& Members() const;
    const std::string& Key() const { return _key; }
    /// The member of a map, or null.
    const Data* Find(std::string_view key) const;
    /// The member of a map, which must be there.
    const Data& operator[](std::string_view key) const;
    /// Fails on the first member with any other key.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    void Append(Data item) { _children.push_back(std::move(item)); }
    void Append(std::string key, Data member);
    /// A text node that reports this one's place.
    Data WithText(std::string text) const;

    /// "file:line", or nothing for data that was not parsed.
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;
    /// Runs `work`, and reports a `ContentError` from it as this node's.
    template <class Work>
    decltype(auto) Blame(Work&& work) const {
        try {
            return work();
        } catch (const ContentError& error) {
            Fail(error.what());
        }
    }

private:
    friend class YamlReader;

    Kind _kind = Kind::Empty;
    int _line = 0;
    std::string _key;
    std::string _text;
    std::vector<Data> _children;
    std::shared_ptr<const std::string> _file;
};

}  // namespace engine

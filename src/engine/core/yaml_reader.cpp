/*
 * Parses YAML text into a Data tree in one pass. Containers that are still open wait on a stack;
 * each finished node goes through Add, which hands it to the innermost open container or, when
 * none is open, makes it the root. Anchored nodes are also kept by number for later aliases.
 */
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include "engine/core/data.h"

namespace engine {

/// Builds `Data` straight from the parser's events, which is several times faster than going through its nodes.
class YamlReader final : public YAML::EventHandler {
public:
    explicit YamlReader(const std::string& file) : _file(std::make_shared<const std::string>(file)) {
        // Remains the result when the text holds no document.
        _root = Node(Data::Kind::Empty, {});
    }

    Data TakeRoot() { return std::move(_root); }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Node(Data::Kind::Empty, mark), anchor); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // A container is stored under its anchor only once it closes, so an alias within it finds
        // nothing yet.
        if (!_anchors.contains(anchor)) Node(Data::Kind::Empty, mark).Fail("an alias inside its own anchor");
        Add(_anchors[anchor], YAML::NullAnchor);
    }
    // The tag is ignored, so 5 and "5" both become the same text.
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Data node = Node(Data::Kind::Text, mark);
        node._text = text;
        Add(std::move(node), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        _open.push_back({Node(Data::Kind::List, mark), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        _open.push_back({Node(Data::Kind::Map, mark), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    /// `<<: *anchor` puts the members of another map here.
    static constexpr std::string_view MERGE_KEY = "<<";

    struct Container {
        Data node;
        YAML::anchor_t anchor;
        Data key;  ///< Of a map: the key that waits for its value.
    };

    Data Node(Data::Kind kind, const YAML::Mark& mark) const {
        Data node(kind);
        node._file = _file;
        // The parser counts lines from 0.
        node._line = mark.line + 1;
        return node;
    }

    void Close() {
        // Taken off the stack before Add, which would otherwise put the container into itself
        // instead of its parent.
        Container closed = std::move(_open.back());
        _open.pop_back();
        Add(std::move(closed.node), closed.anchor);
    }

    void Add(Data node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) _anchors[anchor] = node;
        if (_open.empty()) {
            _root = std::move(node);
        } else if (_open.back().node.IsList()) {
            _open.back().node.Append(std::move(node));
        } else {
            AddToMap(_open.back(), std::move(node));
        }
    }

    static void AddToMap(Container& map, Data node) {
        // Keys and values arrive in turn. For `a: 1`, the node `a` finds no key waiting and
        // becomes it; `1` then finds `a` and is stored under it.
        if (map.key.IsEmpty()) {
            if (map.node.Find(node.Text())) node.Fail(fmt::format("'{}' is given twice", node.Text()));
            map.key = std::move(node);
            return;
        }
        node._line = map.key._line;
        // Empties the waiting key on both paths below, so that the next node is read as a key.
        std::string key = std::exchange(map.key, {})._text;
        if (key != MERGE_KEY) return map.node.Append(std::move(key), std::move(node));
        for (const Data& member : node.Members()) map.node.Append(member);
    }

    std::shared_ptr<const std::string> _file;
    std::vector<Container> _open;
    std::map<YAML::anchor_t, Data> _anchors;
    Data _root;
};

Data Data::ParseYaml(const std::string& yaml, const std::string& file) {
    std::istringstream stream(yaml);
    YamlReader reader(file);
    try {
        YAML::Parser(stream).HandleNextDocument(reader);
    } catch (const YAML::Exception& failure) {
        // Parser errors leave as ContentError, with the line counted from 1 as in the nodes.
        throw ContentError(fmt::format("{}:{}: {}", file, failure.mark.line + 1, failure.msg));
    }
    return reader.TakeRoot();
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace MorvaneSDK {

struct Value;

/// Named values in the order in which they were first set: the parameters of an event.
class Properties {
public:
    using Entry = std::pair<std::string, Value>;

    Properties();
    Properties(std::initializer_list<Entry> entries);

    /// A key that is already there keeps its place and takes the new value.
    void Set(std::string key, Value value);
    void SetAll(const Properties& other);
    const Value* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    bool empty() const;
    std::vector<Entry>::const_iterator begin() const;
    std::vector<Entry>::const_iterator end() const;

private:
    std::vector<Entry> _entries;
};

/// One parameter. Its exact type matters, since services treat a `float` and a `double` differently.
struct Value : std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, std::vector<Value>,
                            Properties> {
    using variant::variant;

    /// As plain text: "True" or "False", the shortest form of a number, JSON for lists and dictionaries.
    std::string ToString() const;
};

}  // namespace MorvaneSDK

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares, at namespace scope, an enum class whose members have names at run time, for assets and `EnumName`:
/// `NAMED_ENUM(EatType, None, Burger = 4, BurgerBig);` Values are plain decimal numbers.
#define NAMED_ENUM(Name, ...)                                      \
    enum class Name { __VA_ARGS__ };                               \
    [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                       \
    }                                                              \
    static_assert(true)

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumDeclaration(value); };

/// The members of one named enum, in declaration order.
class EnumTable {
public:
    struct Member {
        std::string name;
        int value = 0;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    const std::vector<Member>& Members() const { return _members; }
    /// A value without a member is named by its number.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Member> _members;
};

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTable::Of<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Member& member : EnumTable::Of<E>().Members()) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace engine

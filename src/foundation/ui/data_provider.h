#pragma once

#include <any>
#include <optional>
#include <type_traits>
#include <vector>

namespace Modules::UI {

/// A few values of any types, handed to a screen as it opens or to a state as it starts.
class IDataProvider {
public:
    virtual ~IDataProvider() = default;

    /// The first value of exactly this type, or `T()` when there is none. Nothing is converted: an int is no float.
    template <class T>
    T GetData() const {
        return FindData<T>().value_or(T());
    }
    /// Like `GetData`, for those who need to know whether there was one.
    template <class T>
    std::optional<T> FindData() const {
        for (const std::any& value : Values()) {
            if (const T* match = std::any_cast<T>(&value)) return *match;
        }
        return std::nullopt;
    }

private:
    virtual const std::vector<std::any>& Values() const = 0;
};

/// `DataProvider(coins)`, `DataProvider(wall, true)`.
class DataProvider final : public IDataProvider {
public:
    template <class... Ts>
    explicit DataProvider(Ts... values) : _data{std::any(std::move(values))...} {
        static_assert(!(std::is_pointer_v<Ts> || ...), "Hand over a Ref or a std::string, not a pointer");
    }

private:
    const std::vector<std::any>& Values() const override { return _data; }

    std::vector<std::any> _data;
};

/// A component on a screen's object that takes the values the screen is opened with.
class IDataConsumer {
public:
    virtual ~IDataConsumer() = default;
    /// Called once the screen's object is on, and before the screen's `Show`.
    virtual void SetData(const IDataProvider& dataProvider) = 0;
};

}  // namespace Modules::UI

using Modules::UI::DataProvider;
using Modules::UI::IDataConsumer;
using Modules::UI::IDataProvider;

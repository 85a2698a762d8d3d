#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/cloner.h"
#include "engine/assets/codec.h"

namespace engine {

/// The text "PATH:Type.member" taken apart. Without the path it means the object itself.
struct MemberAddress {
    /// Fails at `text` when there is no "Type.member".
    static MemberAddress Parse(const Data& text);
    /// The object at `path`, seen from `context`; fails at `where` when there is none.
    Object& FindObject(const ReadContext& context, const Data& where) const;
    /// The first component of `type` on `object`; fails at `where` when there is none.
    Component& FindComponent(const Object& object, const Data& where) const;

    std::string path;
    std::string type;
    std::string member;
};

/// A field that calls described methods, as a button does when it is clicked. It is one call or a list of them:
/// `../Store:StoreController.Open`, `Coin.Pay(3)`, `./Hint:Object.SetActive(false)`.
class Bindings {
public:
    /// `value` goes to the methods that take an argument and were given none.
    void Call(const Data& value = {}) const;
    bool IsEmpty() const { return _calls.empty(); }

private:
    friend struct Codec<Bindings>;
    struct BoundCall {
        Ref<Referable> target;
        const MethodInfo* method = nullptr;
        Data argument;
    };

    std::vector<BoundCall> _calls;
};

template <>
struct Codec<Bindings> {
    static void Read(Bindings& value, const Data& data, const ReadContext& context);
    static void Copy(Bindings& to, const Bindings& from, const Cloner& cloner);
};

namespace detail {
/// The object that `data` names, or else its first component, whichever `fits`.
Referable& ResolveReference(const Data& data, const ReadContext& context, bool (*fits)(Referable&),
                            const std::type_info& wanted);
}  // namespace detail

/// An asset by its name. An object or component by its path ("./Model", "../Door", "/UI/Coins", "./**/Hand", with
/// ":Type" to choose among components), or the root of a template by the template's name.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Data& data, const ReadContext& context) {
        if (data.IsEmpty()) {
            value = nullptr;
        } else if constexpr (std::is_base_of_v<Asset, T>) {
            value = Assets::Read<T>(data);
        } else {
            const auto fits = [](Referable& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
            value = dynamic_cast<T*>(&detail::ResolveReference(data, context, fits, typeid(T)));
        }
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const Cloner& cloner) {
        if constexpr (std::is_base_of_v<Asset, T>) {
            to = from;
        } else {
            to = cloner.Remap(from);
        }
    }
};

template <class T>
struct Codec<AssetRef<T>> {
    static void Read(AssetRef<T>& value, const Data& data, const ReadContext&) {
        value = data.IsEmpty() ? AssetRef<T>() : AssetRef<T>(data.Text());
        if (value.IsSet()) Assets::NoteLazyReference(AssetKind::Of<T>(), data);
    }
};

}  // namespace engine

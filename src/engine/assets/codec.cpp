/*
 * Turns nodes of asset data into the built-in value types and back. `BuiltInCodec` hands a read to
 * the `Parse` overload for its type, and the overloads build on one another through `Decode`: a
 * rotation is read as a vector, a colour as a vector, a name or hex digits. Text that doesn't fit
 * is reported through the node it came from.
 */
#include "engine/assets/codec.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/assets/project_settings.h"

namespace engine::detail {
namespace {

// `Fail` must not return, since the optional is dereferenced right after it.
template <class Number>
Number Require(std::optional<Number> value, const Data& data) {
    if (!value) data.Fail(fmt::format("expected a number, found '{}'", data.Text()));
    return *value;
}

void Parse(bool& value, const Data& data) {
    value = data.Bool();
}

void Parse(int& value, const Data& data) {
    value = data.Int();
}

void Parse(std::int64_t& value, const Data& data) {
    value = Require(ParseInt64(data.Text()), data);
}

void Parse(float& value, const Data& data) {
    value = data.Float();
}

void Parse(double& value, const Data& data) {
    value = Require(ParseDouble(data.Text()), data);
}

void Parse(std::string& value, const Data& data) {
    value = data.Text();
}

void Parse(Data& value, const Data& data) {
    value = data;
}

void Parse(WallTime& value, const Data& data) {
    value = WallTime{std::chrono::milliseconds{Decode<std::int64_t>(data)}};
}

// A lone number fills all components, so `2` read as a Vec3 is (2, 2, 2). A list needs exactly N
// entries.
template <int N>
void Parse(glm::vec<N, float>& value, const Data& data) {
    if (!data.IsText() && data.Items().size() != N) data.Fail(fmt::format("expected {} numbers, or one for all", N));
    for (int i = 0; i < N; ++i) value[i] = (data.IsText() ? data : data.Items()[i]).Float();
}

// Goes through Vec3, so a lone number sets all three angles.
void Parse(Quat& value, const Data& data) {
    value = FromEuler(Decode<Vec3>(data));
}

// The caller has checked for the leading '#', which is cut off unseen. `#FF8000` becomes FF8000FF,
// whose channels are 255, 128, 0 and 255, giving about (1, 0.5, 0, 1).
Color ParseHexColor(const Data& data) {
    std::string digits = data.Text().substr(1);
    if (digits.size() == 6) digits += "FF";
    std::uint32_t bits = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16).ptr;
    // Eight digits fill the 32 bits exactly, so the number can't overflow. `from_chars` stops at
    // the first character that isn't a hex digit, which the end pointer reveals.
    if (digits.size() != 8 || end != digits.data() + digits.size()) data.Fail("expected \"#RRGGBB\" or \"#RRGGBBAA\"");
    const auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

void Parse(Color& value, const Data& data) {
    if (data.IsList()) {
        const std::vector<Data>& items = data.Items();
        // Two entries are a colour in any of its forms and an alpha, as in `["#FF8000", 0.5]`.
        if (items.size() == 2) {
            value = Decode<Color>(items[0]).WithAlpha(items[1].Float());
        } else {
            // Any count but three goes to Vec4, which refuses all but four.
            const Vec4 rgba = items.size() == 3 ? Vec4(Decode<Vec3>(data), 1) : Decode<Vec4>(data);
            value = {rgba.r, rgba.g, rgba.b, rgba.a};
        }
    } else if (data.Text().starts_with('#')) {
        value = ParseHexColor(data);
    } else {
        value = data.Blame([&] { return ProjectSettings::Current().ColorNamed(data.Text()); });
    }
}

void Parse(Curve& value, const Data& data) {
    if (data.IsText()) {
        value = Curve::Linear({{0, data.Float()}});
    } else if (data.IsMap()) {
        data.AllowOnly({"smooth"});
        value = Curve::Smooth(Decode<std::vector<Vec2>>(data["smooth"]));
    } else {
        const auto rows = Decode<std::vector<std::vector<float>>>(data);
        std::vector<Vec2> points;
        for (const std::vector<float>& row : rows) {
            if (row.size() < 2 || row.size() > 4) data.Fail("a curve's key is [time, value] and up to two slopes");
            points.emplace_back(row[0], row[1]);
        }
        // Gives every key its linear slopes first; rows with slopes of their own then replace
        // their keys. This needs `Linear` to return one key per point, in the same order.
        std::vector<Curve::Key> keys = Curve::Linear(points).Keys();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // With three entries `back()` is the third again, so `[1, 5, 2]` has slope 2 on both
            // sides, while `[1, 5, 2, -1]` has 2 and -1.
            if (rows[i].size() > 2) keys[i] = {rows[i][0], rows[i][1], rows[i][2], rows[i].back()};
        }
        value = Curve(std::move(keys));
    }
    // Equal times pass, so two keys may share a moment.
    if (!std::ranges::is_sorted(value.Keys(), {}, &Curve::Key::time)) data.Fail("a curve's keys must ascend in time");
}

void Parse(Layer& value, const Data& data) {
    const std::string& name = data.Text();
    value = data.Blame([&] { return Layer::Named(name); });
}

void Parse(LayerMask& value, const Data& data) {
    value = {};
    if (data.IsMap()) {
        data.AllowOnly({"except"});
        // The exception can itself be a name, a list or `all`.
        value.bits = ~Decode<LayerMask>(data["except"]).bits;
    } else if (data.IsText()) {
        // `all` is special only as a lone text; inside a list it is looked up as a layer's name.
        value = data.Text() == "all" ? LayerMask::All() : LayerMask::Of(Decode<Layer>(data));
    } else {
        for (const Data& item : data.Items()) value = value | LayerMask::Of(Decode<Layer>(item));
    }
}

}  // namespace

template <class V>
void BuiltInCodec<V>::Read(V& value, const Data& data, const ReadContext&) {
    Parse(value, data);
}

template <class V>
Data BuiltInCodec<V>::Write(const V& value) {
    if constexpr (std::is_arithmetic_v<V> || std::is_same_v<V, std::string>) {
        return Data(fmt::format("{}", value));
    } else if constexpr (OneOf<V, Vec2, Vec3, Vec4>) {
        return Encode(std::vector<float>(&value[0], &value[0] + V::length()));
    } else if constexpr (std::is_same_v<V, Quat>) {
        return Encode(ToEuler(value));
    } else if constexpr (std::is_same_v<V, Color>) {
        return Encode(value.ToVec4());
    } else if constexpr (std::is_same_v<V, WallTime>) {
        return Encode<std::int64_t>(value.time_since_epoch().count());
    } else {
        // Curve, Layer, LayerMask and Data end here. The refusal comes at run time because the
        // instantiations below generate `Write` for every type, even one that is never saved.
        throw std::logic_error(TypeName(typeid(V)) + " can't be saved");
    }
}

// The header only declares the members, so a type added to its list needs a line here too, or
// linking fails.
template struct BuiltInCodec<bool>;
template struct BuiltInCodec<int>;
template struct BuiltInCodec<std::int64_t>;
template struct BuiltInCodec<float>;
template struct BuiltInCodec<double>;
template struct BuiltInCodec<std::string>;
template struct BuiltInCodec<Vec2>;
template struct BuiltInCodec<Vec3>;
template struct BuiltInCodec<Vec4>;
template struct BuiltInCodec<Quat>;
template struct BuiltInCodec<Color>;
template struct BuiltInCodec<Curve>;
template struct BuiltInCodec<Layer>;
template struct BuiltInCodec<LayerMask>;
template struct BuiltInCodec<WallTime>;
template struct BuiltInCodec<Data>;

int ReadEnum(const EnumTable& table, const Data& data) {
    if (const std::optional<int> value = table.ValueOf(data.Text())) return *value;
    std::string names;
    for (const EnumTable::Member& member : table.Members()) names += (names.empty() ? "" : ", ") + member.name;
    data.Fail(fmt::format("'{}' is not one of {}", data.Text(), names));
}

std::pair<Data, const Data*> SplitTyped(const Data& data) {
    // Static because the result points to it after the call.
    static const Data NO_FIELDS;
    if (data.IsText()) return {data, &NO_FIELDS};
    if (data.Members().size() != 1) data.Fail("expected `Type` or `Type: {fields}`");
    const Data& fields = data.Members().front();
    // `{Coin: {speed: 2}}` gives a node with the text `Coin` and a pointer to the map holding
    // `speed`. That pointer leads into `data`, which must outlive the result.
    return {fields.WithText(fields.Key()), &fields};
}

}  // namespace engine::detail

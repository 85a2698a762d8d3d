/*
 * Decodes pictures into RGBA pixels through SDL, finds a picture's size from the start of its
 * file, and writes PNGs. An SVG has no pixels of its own, so `ReadPicture` first needs
 * `ReadPictureSize` to know how large to draw it; other files are decoded directly. Errors that
 * SDL reports become a `ContentError` through `Fail`.
 */
#include "engine/render/picture.h"

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/core/data.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int LARGEST_SIDE = 8192;

[[noreturn]] void Fail(const std::filesystem::path& path, std::string_view problem) {
    throw ContentError(fmt::format("{}: {}", path.string(), problem));
}

std::string ReadHead(const std::filesystem::path& path) {
    // The zeros stand in for what a shorter file lacks, so reading at fixed places stays inside
    // the string.
    std::string head(1024, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file) Fail(path, "cannot be read");
    file.read(head.data(), std::ssize(head));
    return head;
}

glm::ivec2 PngSize(std::string_view head) {
    if (!head.starts_with("\x89PNG")) return {};
    const auto number = [&](size_t at) {
        std::uint32_t value;
        std::memcpy(&value, &head[at], sizeof value);
        return static_cast<int>(SDL_SwapBE32(value));
    };
    // A PNG's signature and the length and type of its header chunk fill 16 bytes; width and
    // height follow, with the highest byte first. A number too large for an `int` turns negative
    // and is refused by `ReadPictureSize`.
    return {number(16), number(20)};
}

/// The `index`th number in an attribute of a tag, or 0.
float AttributeNumber(std::string_view tag, std::string_view name, int index = 0) {
    // The space in front keeps `width` from matching inside `stroke-width`. The 3 added below
    // skips that space, the equals sign and the opening quote.
    const size_t at = tag.find(fmt::format(" {}=", name));
    if (at == std::string_view::npos) return 0;
    std::istringstream numbers(std::string(tag.substr(std::min(tag.size(), at + name.size() + 3))));
    // A decimal point must be read as such whatever locale the program runs in.
    numbers.imbue(std::locale::classic());
    float number = 0;
    for (int i = 0; i <= index; ++i) numbers >> number;
    // The upper limit is one more than the largest side, so an oversized picture is still seen as
    // too large, while the number stays small enough to convert to an `int`.
    return numbers ? std::clamp<float>(number, 0, LARGEST_SIDE + 1) : 0;
}

glm::ivec2 SvgSize(std::string_view head) {
    const size_t start = head.find("<svg");
    if (start == std::string_view::npos) return {};
    // If the tag doesn't close within the head, the length is huge and `substr` stops at the
    // head's end.
    const std::string_view tag = head.substr(start, head.find('>', start) - start);
    const glm::vec2 size{AttributeNumber(tag, "width"), AttributeNumber(tag, "height")};
    if (size.x > 0 && size.y > 0) return glm::ceil(size);
    // The third and fourth numbers of a `viewBox` are its width and height: "0 0 24 16" gives 24
    // by 16.
    return glm::ceil(glm::vec2(AttributeNumber(tag, "viewBox", 2), AttributeNumber(tag, "viewBox", 3)));
}

Surface Decode(const std::filesystem::path& path, float scale) {
    if (path.extension() != ".svg") return {IMG_Load(path.c_str()), SDL_FreeSurface};
    // At least one pixel each way: a side of 24 at a scale of 0.01 would otherwise round to 0.
    const glm::ivec2 size = glm::max(glm::round(glm::vec2(ReadPictureSize(path)) * scale), 1.f);
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) Fail(path, SDL_GetError());
    Surface surface(IMG_LoadSizedSVG_RW(file, size.x, size.y), SDL_FreeSurface);
    // The SVG loader leaves the stream open, so it is closed here whether or not the drawing
    // succeeded.
    SDL_RWclose(file);
    return surface;
}

}  // namespace

glm::ivec2 ReadPictureSize(const std::filesystem::path& path) {
    const std::string head = ReadHead(path);
    const glm::ivec2 size = path.extension() == ".svg" ? SvgSize(head) : PngSize(head);
    if (std::min(size.x, size.y) <= 0 || std::max(size.x, size.y) > LARGEST_SIDE) {
        Fail(path, "is not a picture with a usable width and height");
    }
    return size;
}

Picture ReadPicture(const std::filesystem::path& path, float scale) {
    const Surface decoded = Decode(path, scale);
    if (!decoded) Fail(path, SDL_GetError());
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) Fail(path, SDL_GetError());

    Picture picture{{rgba->w, rgba->h}};
    for (int y = 0; y < rgba->h; ++y) {
        // Rows in a surface may be padded, so they are found by `pitch` and copied without the
        // padding.
        const auto* row = reinterpret_cast<const glm::u8vec4*>(static_cast<char*>(rgba->pixels) + y * rgba->pitch);
        picture.pixels.insert(picture.pixels.end(), row, row + rgba->w);
    }
    return picture;
}

void WritePng(const Picture& picture, const std::filesystem::path& path) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // The surface borrows the picture's pixels without copying or owning them; saving only reads
    // them, which allows the `const_cast`.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<glm::u8vec4*>(picture.pixels.data()), picture.size.x,
                                           picture.size.y, 32, picture.size.x * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) Fail(path, SDL_GetError());
}

}  // namespace engine

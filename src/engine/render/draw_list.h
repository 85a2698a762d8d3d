#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Model;
class Object;
class Texture;

/// Where the picture is being taken from. For an overlay the world is the screen: logical pixels, origin bottom left,
/// looking along +Z, with room for 3D from z = -5000 to 5000.
struct View {
    glm::mat4 worldToClip{1};
    glm::vec3 position{0};
    glm::vec3 right{1, 0, 0};
    glm::vec3 up{0, 1, 0};
    glm::vec3 forward{0, 0, 1};
    bool orthographic = true;
    float pixelScale = 1;  ///< Pixels of the window for each logical pixel.
};

struct DrawVertex {
    glm::vec3 position{0};
    glm::vec2 uv{0};     ///< (0, 0) is the top left corner of a picture.
    glm::vec4 color{1};  ///< Not premultiplied.
    float dilate = 0;    ///< Distance fields only: lowers the edge's and the outline's values; the shape grows bolder.
};

enum class Blend { Alpha, Additive };

enum class DrawShader {
    Plain,          ///< The texture times the vertex colour.
    DistanceField,  ///< The texture is one channel with the shape's edge at 0.5 and larger values inside.
};

/// Two opposite corners in the world, whose picture on the screen bounds what is drawn.
struct ClipRect {
    glm::vec3 min{0};
    glm::vec3 max{0};

    bool operator==(const ClipRect&) const = default;
};

/// Consecutive triangles of equal style cost one draw.
struct DrawStyle {
    const Texture* texture = nullptr;  ///< White when null. Must live until the frame has been drawn.
    Blend blend = Blend::Alpha;
    DrawShader shader = DrawShader::Plain;
    std::optional<ClipRect> clip;
    glm::vec4 outlineColor{0};  ///< Distance fields only. Fades with the vertex alpha.
    float outlineWidth = 0;     ///< How far below the edge's value the outline reaches: up to 0.5.
    bool inWorld = false;       ///< Hidden behind models and faded by fog; otherwise drawn over whatever is there.

    bool operator==(const DrawStyle&) const = default;
};

/// Textured, coloured, two-sided triangles, drawn in the order in which they were added.
class DrawList {
public:
    /// Triangles of one style, or a model drawn at this point of the list.
    struct Batch {
        DrawStyle style;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        Model* model = nullptr;
    };

    /// `indices` count from the first of `vertices`, which `toWorld` places and `tint` colours.
    void Add(const DrawStyle& style, std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
             const glm::mat4& toWorld = glm::mat4(1), const glm::vec4& tint = glm::vec4(1));
    /// As `Add`, for quads of four vertices each, given in order around the quad.
    void AddQuads(const DrawStyle& style, std::span<const DrawVertex> vertices, const glm::mat4& toWorld = glm::mat4(1),
                  const glm::vec4& tint = glm::vec4(1));
    /// Draws the enabled models and drawables of this one object here, over what came before and under what follows,
    /// and keeps the cameras from drawing them. This is how a canvas shows 3D previews and particles among its layers.
    void Embed(Object& object, const View& view, const std::optional<ClipRect>& clip = {});

    void Clear();

    std::span<const DrawVertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    std::uint32_t AddVertices(std::span<const DrawVertex> vertices, const glm::mat4& toWorld, const glm::vec4& tint);
    void Extend(const DrawStyle& style, std::uint32_t indexCount);

    std::vector<DrawVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    size_t _sealedBatches = 0;  ///< These take no more triangles.
};

}  // namespace engine

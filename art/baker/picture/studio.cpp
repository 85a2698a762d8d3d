/*
 * Draws a model in software, one triangle at a time. Photograph takes the posed triangles from
 * Flattened, has a Canvas paint them at three times the wanted size and shrinks the result, which
 * smooths the edges. Draw and DrawGlass share one buffer of nearness per pixel, while DrawShadow
 * ignores it. The order therefore matters: shadow, solid surfaces, then glass, which tints what is
 * already there.
 */
#include "baker/picture/studio.h"

#include <algorithm>

namespace baker {
namespace {

constexpr int SUPERSAMPLING = 3;
/// The camera stands this many picture heights from its target.
constexpr float CAMERA_DISTANCE = 3;

/// In the camera's space: from the upper left, over the viewer's shoulder.
constexpr vec3 TO_LIGHT{-0.42f, 0.50f, -0.76f};
constexpr vec3 SHADE_TINT{0.74f, 0.68f, 0.84f};
constexpr vec3 RIM_LIGHT{0.16f, 0.15f, 0.14f};
constexpr float GLASS_OPACITY = 0.28f;
constexpr float SAME_DEPTH = 1e-6f;
constexpr vec4 FLOOR_SHADOW{0.15f, 0.13f, 0.4f, 0.22f};

vec3 Toon(vec3 color, vec3 normal) {
    const float facing = glm::dot(normal, TO_LIGHT);
    const float lit = 0.75f * Ramp(0.0f, 0.32f, facing) + 0.25f * Ramp(0.3f, 1.0f, facing);
    // The rim lights up where the surface turns edge-on to the camera, so that normal.z nears 0,
    // and fades on parts that face downwards.
    const float rim = Ramp(0.55f, 0.95f, 1 - std::abs(normal.z)) * Ramp(-0.6f, 0.4f, normal.y);
    return color * glm::mix(SHADE_TINT * (0.9f + 0.22f * color), vec3(1.02f), lit) + RIM_LIGHT * rim;
}

class Canvas {
public:
    Canvas(const View& view, int width, int height)
        : _image(width, height),
          _nearness(static_cast<size_t>(width) * height),
          _toCamera(glm::mat3_cast(glm::inverse(Euler({view.pitch, view.yaw + 180, 0})))),
          _view(view) {}

    void Draw(const Surface& surface) {
        const bool lit = surface.material != "unlit" && surface.material != "glow";
        for (const auto [i, j, k] : surface.triangles) {
            const Vertex &a = surface.vertices[i], &b = surface.vertices[j], &c = surface.vertices[k];
            const mat3 colors(a.color, b.color, c.color), normals = _toCamera * mat3(a.normal, b.normal, c.normal);
            Fill({a.position, b.position, c.position}, [&](int x, int y, vec3 shares, float nearness) {
                if (!Claim(x, y, nearness)) return;
                _image.At(x, y) = {lit ? Toon(colors * shares, Direction(normals * shares)) : colors * shares, 1};
            });
        }
    }

    /// Tints what is behind the surface.
    void DrawGlass(const Surface& surface) {
        for (const auto [i, j, k] : surface.triangles) {
            const Vertex &a = surface.vertices[i], &b = surface.vertices[j], &c = surface.vertices[k];
            Fill({a.position, b.position, c.position}, [&](int x, int y, vec3, float nearness) {
                // Glass claims its pixels too, so an edge shared by two triangles is tinted once,
                // not twice.
                if (!Claim(x, y, nearness)) return;
                vec4& pixel = _image.At(x, y);
                // Over a clear pixel alpha becomes 0.28 and the glass colour counts in full; over
                // a solid one alpha stays 1 and the glass counts 0.28.
                const float alpha = glm::mix(pixel.a, 1.0f, GLASS_OPACITY);
                pixel = {glm::mix(vec3(pixel), a.color, GLASS_OPACITY / alpha), alpha};
            });
        }
    }

    /// Squashes the surface onto the floor; whatever is drawn afterwards covers it.
    void DrawShadow(const Surface& surface) {
        const auto onFloor = [&](uint32_t index) { return surface.vertices[index].position * vec3(1, 0, 1); };
        for (const auto [i, j, k] : surface.triangles) {
            // Set rather than blended, so overlapping triangles make one even tone. No nearness is
            // claimed, so even parts of the model below the floor are drawn over it.
            Fill({onFloor(i), onFloor(j), onFloor(k)},
                 [&](int x, int y, vec3, float) { _image.At(x, y) = FLOOR_SHADOW; });
        }
    }

    const Image& Picture() const { return _image; }

private:
    /// Whether nothing nearer was drawn at the pixel. If so, it now holds this nearness.
    bool Claim(int x, int y, float nearness) {
        float& nearest = _nearness[static_cast<size_t>(y) * _image.Width() + x];
        // Nearness starts at 0 and grows towards the camera, so the larger value wins and a tie
        // keeps what was drawn first.
        if (nearness <= nearest + SAME_DEPTH) return false;
        nearest = nearness;
        return true;
    }

    /// Pixel x and y, and the inverse of the distance.
    vec3 Project(vec3 point) const {
        const vec3 seen = _toCamera * (point - _view.target) / _view.height;
        // This is 1 at the target and 3 / 4 = 0.75 one picture height behind it. The lower limit
        // keeps points beside or behind the camera from dividing by zero or turning negative.
        const float nearness = CAMERA_DISTANCE / std::max(seen.z + CAMERA_DISTANCE, 0.1f);
        const vec2 size(_image.Width(), _image.Height());
        return {size / 2.0f + vec2(seen.x, -seen.y) * nearness * size.y, nearness};
    }

    /// Calls `plot` for each pixel of a triangle that faces the camera.
    template <class Plot>
    void Fill(const std::array<vec3, 3>& corners, Plot plot) {
        const vec3 a = Project(corners[0]), b = Project(corners[1]), c = Project(corners[2]);
        const auto side = [](vec2 from, vec2 to, vec2 p) {
            return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
        };
        const float area = side(a, b, c);
        // Corners that run clockwise in the picture give a positive area. The rest are seen from
        // behind or edge-on, and the division below needs an area above 0.
        if (area <= 0) return;
        const glm::ivec2 low = glm::max(vec2(glm::min(a, glm::min(b, c))), vec2(0));
        const glm::ivec2 high =
            glm::min(vec2(glm::max(a, glm::max(b, c))), vec2(_image.Width() - 1, _image.Height() - 1));
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const vec2 p(x + 0.5f, y + 0.5f);
                const vec3 shares = vec3(side(b, c, p), side(c, a, p), side(a, b, p)) / area;
                // The small tolerance lets neighbours both cover their common edge, so no gaps
                // open between them.
                if (std::min({shares.x, shares.y, shares.z}) < -1e-4f) continue;
                // The inverse of the distance, unlike the distance, changes evenly across a flat
                // triangle in the picture, so the corner values can be mixed directly.
                plot(x, y, shares, glm::dot(shares, vec3(a.z, b.z, c.z)));
            }
        }
    }

    Image _image;
    std::vector<float> _nearness;
    mat3 _toCamera;
    View _view;
};

}  // namespace

Mesh Flattened(const Model& model) {
    const std::vector<mat4> placements = model.Placements();
    std::vector<mat4> fromRest;
    fromRest.reserve(placements.size());
    // From the rest pose into the bone's own space, then to where the bone is now. Optional nodes
    // get an entry too, since bindings refer to nodes by index.
    for (size_t i = 0; i < placements.size(); ++i) fromRest.push_back(placements[i] * model.nodes[i].inverseBind);

    Mesh all;
    for (size_t i = 0; i < model.nodes.size(); ++i) {
        if (model.nodes[i].optional) continue;
        Mesh mesh = model.nodes[i].mesh;
        // A skinned mesh follows its bones alone: the placement of its own node is not applied.
        if (mesh.skinned) {
            ForEachVertex(mesh, [&](Vertex& vertex) {
                mat4 blend(0);
                for (int k = 0; k < 4; ++k) blend += fromRest[vertex.binding.nodes[k]] * vertex.binding.weights[k];
                vertex.position = blend * vec4(vertex.position, 1);
                vertex.normal = Direction(mat3(blend) * vertex.normal);
            });
        } else {
            Transform(mesh, placements[i]);
        }
        all.Add(mesh);
    }
    return all;
}

Bounds BoundsOf(const Model& model) {
    Bounds bounds;
    bounds.Add(Flattened(model));
    return bounds;
}

View Framing(const Model& model, float yaw, float pitch) {
    const Bounds bounds = BoundsOf(model);
    // The diagonal is the longest extent of the box from any angle: a box of 1 x 2 x 2 gives 3,
    // and a height of 3.06. A model that reaches 0.05 or more below y = 0 gets no shadow.
    return {yaw, pitch, bounds.Centre(), glm::length(bounds.Size()) * 1.02f, bounds.low.y > -0.05f};
}

Image Photograph(const Model& model, const View& view, int width, int height) {
    const Mesh mesh = Flattened(model);
    Canvas canvas(view, width * SUPERSAMPLING, height * SUPERSAMPLING);
    if (view.floor) {
        for (const Surface& surface : mesh.surfaces) canvas.DrawShadow(surface);
    }
    for (const Surface& surface : mesh.surfaces) {
        if (surface.material != "glass") canvas.Draw(surface);
    }
    for (const Surface& surface : mesh.surfaces) {
        if (surface.material == "glass") canvas.DrawGlass(surface);
    }
    return canvas.Picture().Shrunk(SUPERSAMPLING);
}

}  // namespace baker

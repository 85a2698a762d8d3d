/*
 * Holds the operations on meshes and node trees: blending bindings, merging surfaces by material,
 * finding and placing nodes, and counting triangles. Lookups go by name or material and take the
 * first match.
 */
#include "baker/model/model.h"

#include <algorithm>
#include <tuple>

namespace baker {

Binding Mix(const Binding& a, const Binding& b, float t) {
    std::vector<std::pair<float, int>> shares;
    const auto add = [&](int node, float weight) {
        // Weightless places name node 0 by default and must not count as a share of it.
        if (weight <= 0) return;
        const auto known = std::ranges::find(shares, node, &std::pair<float, int>::second);
        if (known == shares.end()) {
            shares.emplace_back(weight, node);
        } else {
            known->first += weight;
        }
    };
    for (int i = 0; i < 4; ++i) {
        // A node in both bindings gets one summed share: all on node 1, mixed halfway with half on
        // 1 and half on 2, gives 0.75 and 0.25.
        add(a.nodes[i], a.weights[i] * (1 - t));
        add(b.nodes[i], b.weights[i] * t);
    }
    std::ranges::sort(shares, std::greater());

    Binding mixed;
    float total = 0;
    for (int i = 0; i < std::min(4, static_cast<int>(shares.size())); ++i) {
        std::tie(mixed.weights[i], mixed.nodes[i]) = shares[i];
        total += shares[i].first;
    }
    // Makes up for shares dropped beyond the fourth; without any, the weights stay zero.
    if (total > 0) mixed.weights /= total;
    return mixed;
}

void Mesh::Add(const Surface& surface) {
    if (surface.triangles.empty()) return;
    const auto same = std::ranges::find(surfaces, surface.material, &Surface::material);
    if (same == surfaces.end()) return surfaces.push_back(surface);

    // Corners count from the surface's own first vertex, so they shift by those already there:
    // after 4 vertices, corner 0 becomes 4.
    const auto first = static_cast<uint32_t>(same->vertices.size());
    same->vertices.insert(same->vertices.end(), surface.vertices.begin(), surface.vertices.end());
    for (const auto [a, b, c] : surface.triangles) same->triangles.push_back({first + a, first + b, first + c});
}

void Mesh::Add(const Mesh& mesh) {
    for (const Surface& surface : mesh.surfaces) Add(surface);
}

int Mesh::TriangleCount() const {
    size_t count = 0;
    for (const Surface& surface : surfaces) count += surface.triangles.size();
    return static_cast<int>(count);
}

int Model::Find(std::string_view name) const {
    const auto node = std::ranges::find(nodes, name, &Node::name);
    return node == nodes.end() ? -1 : static_cast<int>(node - nodes.begin());
}

std::vector<mat4> Model::Placements() const {
    std::vector<mat4> placements;
    for (const Node& node : nodes) {
        const mat4 local = Placement(node.position, node.rotation, node.scale);
        // Parents come before their children, so the parent's placement is already known.
        placements.push_back(node.parent < 0 ? local : placements[node.parent] * local);
    }
    return placements;
}

int Model::TriangleCount() const {
    int count = 0;
    for (const Node& node : nodes) count += node.optional ? 0 : node.mesh.TriangleCount();
    return count;
}

}  // namespace baker

/*
 * Builds a navigation mesh from boxes with Recast and searches it with Detour. MeshBuilder turns
 * the solids into voxels, closes the ground that is blocked or too tight, and traces the rest into
 * polygons. WalkMesh keeps the resulting mesh, a query on it and the solids themselves. Nearest
 * and FindWay first use Locate to put their points on a polygon, then OnTheGround to bring the
 * results down from the approximate mesh to the real surfaces.
 */
#include "engine/navigation/walk_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

namespace engine {
namespace {

constexpr float CELL_HEIGHT = 0.05f;
// Limits the cells of the ground plan: 4000 by 4000, which at the default cell size is a square
// 600 wide.
constexpr float MAX_CELLS = 16e6f;
constexpr int MIN_ISLAND_CELLS = 64;
constexpr int MERGED_REGION_CELLS = 400;
constexpr float OUTLINE_ERROR_CELLS = 1.1f;
constexpr float DETAIL_SPACING_CELLS = 6.0f;
constexpr int MAX_SEARCH_NODES = 2048;
// Caps both the polygons a way may cross and the corners it may have.
constexpr int MAX_WAY_LENGTH = 256;
/// Boxes searched for the nearest ground, the wider only when the narrower holds none.
constexpr float SEARCH_REACHES[][3] = {{1.0f, 1.0f, 1.0f}, {8.0f, 4.0f, 8.0f}};

/// The faces of a box whose corner i lies on the positive side of axis n when bit n of i is set.
constexpr std::array<int, 36> BOX_TRIANGLES = {2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4, 0, 4, 6, 0, 6, 2,
                                               1, 3, 7, 1, 7, 5, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
constexpr int BOX_TRIANGLE_COUNT = BOX_TRIANGLES.size() / 3;

// Recast objects have to be released by their own free functions, so the pointer carries one.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The walk mesh could not be built: its area is too large or intricate");
}

// Bit n of the index picks the side on axis n, as BOX_TRIANGLES expects; corner 5 is +x, -y, +z.
// Adding the radius to the half size gives the box around a rounded shape.
std::array<Vec3, 8> Corners(const Shape& shape) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const Vec3 side(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f);
        corners[i] = shape.center + shape.rotation * (side * (shape.halfSize + shape.radius));
    }
    return corners;
}

/// Takes shapes through voxels and regions to the polygons that ways are searched on.
class MeshBuilder {
public:
    // Height is rounded up to cells and climb down, so rounding never lets a walker through where
    // it would not fit. A height of 1.83 becomes 37 cells and a climb of 0.27 becomes 5.
    explicit MeshBuilder(const WalkerSize& walker)
        : _walker(walker),
          _height(static_cast<int>(std::ceil(walker.height / CELL_HEIGHT))),
          _climb(static_cast<int>(walker.climb / CELL_HEIGHT)) {}

    // The stages must run in this order, as each reads what the one before left in the members.
    // Null means that no walkable polygon remained.
    std::unique_ptr<dtNavMesh> Build(const std::vector<Shape>& solids, const std::vector<Shape>& obstacles) {
        Voxelize(solids);
        FindOpenGround(solids, obstacles);
        TracePolygons();
        return _polygons->npolys > 0 ? Assemble() : nullptr;
    }

private:
    void Voxelize(const std::vector<Shape>& solids) {
        Vec3 low(std::numeric_limits<float>::max());
        Vec3 high = -low;
        for (const Shape& solid : solids) {
            low = glm::min(low, solid.center - solid.Extents());
            high = glm::max(high, solid.center + solid.Extents() + Vec3(0.0f, _walker.height, 0.0f));
        }
        const Vec3 cells = glm::ceil((high - low) / _walker.cellSize);
        // A cell size of zero has made the counts infinite or NaN by now. This has to throw before
        // they are cast to int, which would be undefined.
        Require(_walker.cellSize > 0.0f && cells.x * cells.z < MAX_CELLS);
        Require(rcCreateHeightfield(&_context, *_voxels, static_cast<int>(cells.x), static_cast<int>(cells.z), &low.x,
                                    &high.x, _walker.cellSize, CELL_HEIGHT));
        for (const Shape& solid : solids) {
            const auto corners = Corners(solid);
            std::array<unsigned char, BOX_TRIANGLE_COUNT> areas{};
            // Areas start at zero, which is unwalkable, and only triangles within the slope are
            // marked. The others are still rasterized below, so walls block the way.
            rcMarkWalkableTriangles(&_context, _walker.slope, &corners[0].x, 8, BOX_TRIANGLES.data(),
                                    BOX_TRIANGLE_COUNT, areas.data());
            Require(rcRasterizeTriangles(&_context, &corners[0].x, 8, BOX_TRIANGLES.data(), areas.data(),
                                         BOX_TRIANGLE_COUNT, *_voxels, _climb));
        }
        // Takes walkability from spans beside a drop deeper than the climb, then from those
        // without headroom for the walker.
        rcFilterLedgeSpans(&_context, _height, _climb, *_voxels);
        rcFilterWalkableLowHeightSpans(&_context, _height, *_voxels);
    }

    void FindOpenGround(const std::vector<Shape>& solids, const std::vector<Shape>& obstacles) {
        Require(rcBuildCompactHeightfield(&_context, _height, _climb, *_voxels, *_ground));
        // Voxels know only surfaces, so the floor inside a tall box would count as a room.
        for (const Shape& solid : solids) CloseGround(solid, 0.0f, -_walker.climb);
        // With the default walker, an upright box between heights 1 and 2 closes the ground from 1
        // to 1.75 as a solid, which leaves its top walkable. As an obstacle it closes from -0.8,
        // where a walker would hit its underside, to 2.25, top included.
        for (const Shape& obstacle : obstacles) CloseGround(obstacle, _walker.height, _walker.climb);
        // Comes after the closing, so that a margin is kept from closed ground too. The ways can
        // then treat the walker as a point. The default radius spans 2.3 cells and takes 3.
        Require(
            rcErodeWalkableArea(&_context, static_cast<int>(std::ceil(_walker.radius / _walker.cellSize)), *_ground));
    }

    /// Closes the ground within an upright shape's outline, from `below` under its foot to `above` over its top.
    void CloseGround(const Shape& shape, float below, float above) {
        constexpr float UPRIGHT = 0.999f;
        // The foot's outline describes only a box that stands upright. Shapes tilted by more than
        // about 2.6 degrees are left to their voxels.
        if ((shape.rotation * Vec3(0.0f, 1.0f, 0.0f)).y < UPRIGHT) return;
        const auto corners = Corners(shape);
        // This order goes around the foot; in the order 0, 1, 4, 5 the outline would cross itself.
        const Vec3 outline[] = {corners[0], corners[1], corners[5], corners[4]};
        rcMarkConvexPolyArea(&_context, &outline[0].x, 4, corners[0].y - below, corners[2].y + above, RC_NULL_AREA,
                             *_ground);
    }

    void TracePolygons() {
        const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
        Require(rcBuildDistanceField(&_context, *_ground));
        // Isolated patches below the first size are discarded, at the default cell size those
        // under 1.44 square units. Regions below the second are merged into neighbours where
        // possible.
        Require(rcBuildRegions(&_context, *_ground, 0, MIN_ISLAND_CELLS, MERGED_REGION_CELLS));
        Require(rcBuildContours(&_context, *_ground, OUTLINE_ERROR_CELLS, 0, *outlines));
        Require(rcBuildPolyMesh(&_context, *outlines, DT_VERTS_PER_POLYGON, *_polygons));
        Require(rcBuildPolyMeshDetail(&_context, *_polygons, *_ground, _walker.cellSize * DETAIL_SPACING_CELLS,
                                      CELL_HEIGHT, *_detail));
        // Detour's default filter passes only polygons with some flag set; left at zero, none
        // could be found.
        std::fill_n(_polygons->flags, _polygons->npolys, 1);
    }

    std::unique_ptr<dtNavMesh> Assemble() const {
        dtNavMeshCreateParams tile{};
        tile.verts = _polygons->verts;
        tile.vertCount = _polygons->nverts;
        tile.polys = _polygons->polys;
        tile.polyAreas = _polygons->areas;
        tile.polyFlags = _polygons->flags;
        tile.polyCount = _polygons->npolys;
        tile.nvp = _polygons->nvp;
        tile.detailMeshes = _detail->meshes;
        tile.detailVerts = _detail->verts;
        tile.detailVertsCount = _detail->nverts;
        tile.detailTris = _detail->tris;
        tile.detailTriCount = _detail->ntris;
        tile.walkableHeight = _walker.height;
        tile.walkableRadius = _walker.radius;
        tile.walkableClimb = _walker.climb;
        tile.cs = _walker.cellSize;
        tile.ch = CELL_HEIGHT;
        rcVcopy(tile.bmin, _polygons->bmin);
        rcVcopy(tile.bmax, _polygons->bmax);

        unsigned char* data = nullptr;
        int size = 0;
        auto mesh = std::make_unique<dtNavMesh>();
        // With this flag the mesh takes ownership of `data` and frees it when it is destroyed.
        Require(dtCreateNavMeshData(&tile, &data, &size) && dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
        return mesh;
    }

    WalkerSize _walker;
    int _height;  ///< In cells, like the climb.
    int _climb;
    rcContext _context{false};
    Owned<rcHeightfield> _voxels{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> _ground{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> _polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> _detail{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

// Zero is Detour's null polygon reference, so it tells that a search found nothing.
struct WalkMesh::Spot {
    dtPolyRef polygon = 0;
    Vec3 point{0.0f};
};

WalkMesh::WalkMesh(std::vector<Shape> solids, const std::vector<Shape>& obstacles, const WalkerSize& walker)
    : _solids(std::move(solids)), _walker(walker), _query(std::make_unique<dtNavMeshQuery>()) {
    // Without solids the bounds in Voxelize would stay inverted, so nothing is built. The query
    // then stays uninitialized, and Locate returns before touching it.
    if (!_solids.empty()) _mesh = MeshBuilder(walker).Build(_solids, obstacles);
    if (_mesh) Require(dtStatusSucceed(_query->init(_mesh.get(), MAX_SEARCH_NODES)));
}

// Defined here because deleting the Detour objects needs their complete types, which the header
// only declares.
WalkMesh::~WalkMesh() = default;

std::optional<Vec3> WalkMesh::Nearest(Vec3 point) const {
    const auto spot = Locate(point);
    if (!spot) return {};
    return OnTheGround(spot->point);
}

std::vector<Vec3> WalkMesh::FindWay(Vec3 from, Vec3 to) const {
    const auto start = Locate(from);
    const auto goal = Locate(to);
    if (!start || !goal) return {};

    const dtQueryFilter filter;
    std::array<dtPolyRef, MAX_WAY_LENGTH> corridor{};
    int length = 0;
    _query->findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &filter, corridor.data(), &length,
                     MAX_WAY_LENGTH);
    if (length == 0) return {};

    Vec3 end = goal->point;
    // If the goal cannot be reached, the corridor ends at the polygon found nearest to it. The end
    // is therefore moved onto that last polygon.
    _query->closestPointOnPoly(corridor[length - 1], &goal->point.x, &end.x, nullptr);
    std::vector<Vec3> corners(MAX_WAY_LENGTH);
    int count = 0;
    // Asks for a corner at each polygon edge crossed, not only at turns, so that OnTheGround can
    // fit the way to the height of the ground in between.
    _query->findStraightPath(&start->point.x, &end.x, corridor.data(), length, &corners[0].x, nullptr, nullptr, &count,
                             MAX_WAY_LENGTH, DT_STRAIGHTPATH_ALL_CROSSINGS);
    corners.resize(count);
    for (Vec3& corner : corners) corner = OnTheGround(corner);
    return corners;
}

std::optional<WalkMesh::Spot> WalkMesh::Locate(Vec3 point) const {
    if (!_mesh) return {};
    const dtQueryFilter filter;
    for (const auto& reach : SEARCH_REACHES) {
        Spot spot;
        _query->findNearestPoly(&point.x, reach, &filter, &spot.polygon, &spot.point.x);
        if (spot.polygon != 0) return spot;
    }
    return {};
}

/// The mesh floats a voxel or two above what it was built from; feet belong on the real surface.
Vec3 WalkMesh::OnTheGround(Vec3 point) const {
    const Vec3 above = point + Vec3(0.0f, _walker.climb, 0.0f);
    // The ray starts a climb above the point and reaches about as far below it: by default from
    // 0.25 above to 0.35 below. The smallest drop is the highest surface in that span; with none,
    // the point stays as it was.
    const float reach = 2.0f * (_walker.climb + CELL_HEIGHT);
    float drop = reach;
    for (const Shape& solid : _solids) {
        if (const auto hit = CastRay(solid, above, {0.0f, -1.0f, 0.0f})) drop = std::min(drop, hit->distance);
    }
    return drop < reach ? Vec3(point.x, above.y - drop, point.z) : point;
}

}  // namespace engine

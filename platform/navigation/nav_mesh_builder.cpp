/*
 * Turns ground triangles into a Detour navigation mesh. The settings and the ground are checked
 * first, then Recast voxelizes the triangles, filters out what the agent cannot stand on, and
 * reduces the rest to regions, contours and polygons with height detail. These are packed into one
 * data block that the returned mesh owns. Each stage reads the result of the one before it, so
 * their order is fixed, and a failure at a checked step returns an error with the intermediate
 * products freed.
 */
#include "platform/navigation/internal/nav_mesh_builder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/reflect/value.h"

namespace adv {

// Memory from dtAllocNavMesh has to go back through Detour's own free function, not through
// delete.
void NavMeshDeleter::operator()(dtNavMesh* mesh) const {
  dtFreeNavMesh(mesh);
}

namespace {

// Grids beyond this many cells take too much memory and time; a coarser cell size fits.
constexpr long long kMaxCells = 4'000'000;
// Heights in the voxel grid are 13-bit cell counts.
constexpr float kMaxHeightCells = 8000;
// Polygons have up to this many corners.
constexpr int kMaxVertsPerPoly = 6;
// Detour's query filters select polygons by flag bits, so a polygon left with flag 0 is passed
// over.
constexpr unsigned short kWalkableFlag = 1;

// The intermediate products of a build, freed in any case.
struct Stages {
  rcHeightfield* solid = rcAllocHeightfield();
  rcCompactHeightfield* compact = rcAllocCompactHeightfield();
  rcContourSet* contours = rcAllocContourSet();
  rcPolyMesh* polys = rcAllocPolyMesh();
  rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
  // Recast's free functions accept null, so this also cleans up when only some of the allocations
  // succeeded.
  ~Stages() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polys);
    rcFreePolyMeshDetail(detail);
  }
  bool allocated() const { return solid && compact && contours && polys && detail; }
};

// A grid side as a whole number of cells, however large.
std::string cellCount(double side) {
  // Rounding down first matters because the format alone rounds to nearest: 1999.7 would print as
  // 2000 while the grid has 1999 cells.
  return fmt::format("{:.0f}", std::floor(side));
}

// Turns an area in square units into a cell count of at least 1. With 0.3 cells, 0.5 square units
// give 0.5 / 0.09 = 5.6, so 5; with cells of 1 the result would be 0 and is raised to 1.
int cells(float area, float cellSize) {
  return std::max(1, static_cast<int>(area / (cellSize * cellSize)));
}

}  // namespace

Result<NavMeshData> buildNavMeshData(const Mesh& ground, const NavMeshSettings& s) {
  if (std::string why = s.problem(); !why.empty()) return fail(why);
  if (std::string why = ground.problem(); !why.empty()) return fail("ground: " + why);
  if (ground.triangles.empty()) return fail("the ground has no triangles");

  std::vector<float> verts;
  verts.reserve(ground.vertices.size() * 3);
  for (Vector3 v : ground.vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
  const int nv = static_cast<int>(ground.vertices.size());
  const int nt = static_cast<int>(ground.triangles.size() / 3);
  const int* tris = ground.triangles.data();

  rcConfig cfg;
  std::memset(&cfg, 0, sizeof(cfg));
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentSlope;
  // Height and radius round up and climb rounds down, so the voxel agent is no smaller and no
  // better a climber than the real one. With cells of 0.3, a height of 2 becomes 7 cells, a radius
  // of 0.5 becomes 2, and a climb of 0.4 becomes 1.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = cells(0.5f, cfg.cs);    // islands below half a square unit go
  cfg.mergeRegionArea = cells(4.0f, cfg.cs);  // regions below four square units merge
  cfg.maxVertsPerPoly = kMaxVertsPerPoly;
  cfg.detailSampleDist = cfg.cs * 6;
  cfg.detailSampleMaxError = cfg.ch;
  rcCalcBounds(verts.data(), nv, cfg.bmin, cfg.bmax);
  // The grid size is worked out in double precision before it becomes an int: a ground
  // narrower than one cell rounds to an empty grid, and a huge extent overflows an int.
  const double across = (double(cfg.bmax[0]) - cfg.bmin[0]) / cfg.cs + 0.5;
  // The added 0.5 rounds to the nearest cell, as rcCalcGridSize does: with cells of 0.25, a side
  // of 0.2 gives 1.3 and passes as one cell, while 0.1 gives 0.9 and is refused.
  const double deep = (double(cfg.bmax[2]) - cfg.bmin[2]) / cfg.cs + 0.5;
  // Written as a negated test so that a NaN extent fails too; the cell limit below does the same.
  if (!(across >= 1 && deep >= 1))
    return fail("the ground (" + formatFloat(cfg.bmax[0] - cfg.bmin[0]) + " x " +
                formatFloat(cfg.bmax[2] - cfg.bmin[2]) + ") is smaller than one cell of " +
                formatFloat(cfg.cs) + "; lower cellSize");
  // A grid of 2000 x 2000 cells is exactly at the limit and passes; 2001 x 2000 does not.
  if (!(std::floor(across) * std::floor(deep) <= double(kMaxCells)))
    return fail("the ground spans a grid of " + cellCount(across) + " x " + cellCount(deep) + " cells of " + formatFloat(cfg.cs) +
                ", over the limit of " + std::to_string(kMaxCells) + "; raise cellSize");
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  if ((cfg.bmax[1] - cfg.bmin[1]) / cfg.ch > kMaxHeightCells)
    return fail("the ground is too tall for cellHeight " + std::to_string(cfg.ch));

  // False turns off Recast's logging and timers; failures are reported through the return values
  // instead.
  rcContext ctx(false);
  Stages st;
  if (!st.allocated()) return fail("out of memory building the navigation mesh");
  if (!rcCreateHeightfield(&ctx, *st.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs,
                           cfg.ch))
    return fail("out of memory building the navigation mesh");
  // Triangles start as unwalkable, and the marking call changes only those within the slope limit,
  // so one changed entry proves there is ground to walk on.
  std::vector<unsigned char> areas(nt, RC_NULL_AREA);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris, nt, areas.data());
  bool anyUp = false;
  for (unsigned char a : areas) anyUp = anyUp || a != RC_NULL_AREA;
  if (!anyUp)
    return fail(
        "no ground triangle faces up within agentSlope (a triangle a, b, c faces up "
        "when (b - a) x (c - a) points along +y)");
  if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris, areas.data(), nt, *st.solid,
                            cfg.walkableClimb))
    return fail("out of memory building the navigation mesh");
  // This filter can make spans walkable, while the two after it only take walkability away. Run
  // later, it could bring back spans they had ruled out.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *st.solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *st.solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *st.solid);

  // The chain stops at the first stage that fails. Eroding by the agent's radius comes before the
  // regions are built, so the finished mesh describes where the agent's centre may be, already
  // clear of walls and edges.
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *st.solid,
                                 *st.compact) ||
      !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *st.compact) ||
      !rcBuildDistanceField(&ctx, *st.compact) ||
      !rcBuildRegions(&ctx, *st.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea) ||
      !rcBuildContours(&ctx, *st.compact, cfg.maxSimplificationError, cfg.maxEdgeLen,
                       *st.contours) ||
      !rcBuildPolyMesh(&ctx, *st.contours, cfg.maxVertsPerPoly, *st.polys) ||
      !rcBuildPolyMeshDetail(&ctx, *st.polys, *st.compact, cfg.detailSampleDist,
                             cfg.detailSampleMaxError, *st.detail))
    return fail("the navigation mesh could not be built from the ground");

  rcPolyMesh& pm = *st.polys;
  if (pm.npolys == 0)
    return fail("the ground leaves no walkable area for agentRadius " +
                std::to_string(s.agentRadius) + " and agentHeight " +
                std::to_string(s.agentHeight));
  // Detour refuses this many vertices as well; testing here gives an error that says what to
  // change.
  if (pm.nverts >= 0xffff) return fail("the navigation mesh has too many vertices; raise cellSize");
  for (int i = 0; i < pm.npolys; ++i) {
    // The flag is derived from Recast's area value, so it has to be set before the next line
    // overwrites that value with 0. With a single area type, all polygons share one traversal
    // cost.
    pm.flags[i] = pm.areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    pm.areas[i] = 0;
  }

  dtNavMeshCreateParams params;
  // Zeroing leaves the fields not set below at 0: no off-mesh connections, and tile position 0, 0.
  std::memset(&params, 0, sizeof(params));
  params.verts = pm.verts;
  params.vertCount = pm.nverts;
  params.polys = pm.polys;
  params.polyAreas = pm.areas;
  params.polyFlags = pm.flags;
  params.polyCount = pm.npolys;
  params.nvp = pm.nvp;
  params.detailMeshes = st.detail->meshes;
  params.detailVerts = st.detail->verts;
  params.detailVertsCount = st.detail->nverts;
  params.detailTris = st.detail->tris;
  params.detailTriCount = st.detail->ntris;
  // These three are in world units, unlike their namesakes in cfg, which count cells.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentClimb;
  // Polygon vertices are stored as cell offsets from this corner, so the bounds, cs and ch must be
  // those the polygons were built with.
  rcVcopy(params.bmin, pm.bmin);
  rcVcopy(params.bmax, pm.bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize))
    return fail("the navigation mesh could not be built from the ground");
  NavMeshData mesh(dtAllocNavMesh());
  if (!mesh) {
    dtFree(data);
    return fail("out of memory building the navigation mesh");
  }
  // With this flag the mesh frees the data block itself once init succeeds. When init fails the
  // block was not taken over, so it is freed here.
  if (dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
    dtFree(data);
    return fail("the navigation mesh could not be set up");
  }
  return mesh;
}

}  // namespace adv

/*
 * Turns a scene's navigation JSON into a deferred build of the walkable mesh. Parsing comes first:
 * it reads the agent and cell numbers, insists on exactly one source of ground and reports faults
 * at once. The build itself waits in a step handed to the context, which carries its own copy of
 * the settings and of any given triangles. A ground object is walked for its triangles only inside
 * that step. Agents whose radius differs from the built mesh's are then logged, which does not
 * fail the load.
 */
#include "platform/navigation/navigation_section.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene_files/content_context.h"
#include "platform/scene_files/json_keys.h"
#include "platform/geometry/mesh_filter.h"
#include "platform/log/log.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/mesh_collider.h"
#include "platform/reflect/value_codec.h"
#include "platform/scene/scene.h"

namespace adv {

namespace {

// An inactive object ends the walk for its whole subtree. An enabled collider wins over the filter
// even when its mesh is empty; a disabled one lets the filter stand in.
void collect(const SceneObject& o, Mesh& out) {
  if (!o.activeInHierarchy()) return;
  Matrix4x4 toWorld = o.transform().localToWorldMatrix();
  auto* collider = o.getComponent<MeshCollider>();
  auto* filter = o.getComponent<MeshFilter>();
  if (collider && collider->enabled()) {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    collider->effectiveMesh(vertices, triangles);
    out.append(vertices, triangles, toWorld);
  } else if (filter && filter->enabled()) {
    out.append(filter->mesh.vertices, filter->mesh.triangles, toWorld);
  }
  for (const SceneObject* child : o.children()) collect(*child, out);
}

// The mesh keeps agents agentRadius from its edges; an agent of another radius overlaps
// the walls or stops short of them, and the crowd spaces agents by their own radius.
void warnOfOtherRadii(const Scene& scene, float agentRadius) {
  scene.forEachObject([&](SceneObject& o) {
    for (const NavMeshAgent* a : o.getComponents<NavMeshAgent>())
      if (a->radius != agentRadius)
        engineLog().warningf(
            "NavMeshAgent on {}: radius {} differs from the navigation mesh's agentRadius {}",
            o.path(), formatFloat(a->radius), formatFloat(agentRadius));
  });
}

}  // namespace

Mesh groundMesh(const SceneObject& ground) {
  Mesh out;
  collect(ground, out);
  return out;
}

// The corner order makes the normals point up: for 0, 0, 4, 2 the edges from corner 0 are (0, 0,
// 2) and (4, 0, 2), whose cross product has y = 2 * 4 = 8. Swapping one minimum with its maximum
// would turn both triangles over.
Mesh rectangleMesh(float minX, float minZ, float maxX, float maxZ, float y) {
  return {{{minX, y, minZ}, {minX, y, maxZ}, {maxX, y, maxZ}, {maxX, y, minZ}}, {0, 1, 2, 0, 2, 3}};
}

Result<void> loadNavigationSection(const nlohmann::json& json, ContentContext& ctx) {
  if (!json.is_object()) return fail("expected an object");
  NavMeshSettings settings;
  // Runs parallel to numberKeys: the position of a key there picks the target here, so
  // "agentClimb" at 2 writes numbers[2]. Keep both in the same order.
  float* numbers[] = {&settings.agentRadius, &settings.agentHeight, &settings.agentClimb,
                      &settings.agentSlope,  &settings.cellSize,    &settings.cellHeight};
  const char* numberKeys[] = {"agentRadius", "agentHeight", "agentClimb",
                              "agentSlope",  "cellSize",    "cellHeight"};
  SceneObject* ground = nullptr;
  Mesh given;
  bool hasVertices = false, hasTriangles = false;
  Vector4 box;
  bool hasBox = false;
  float y = 0;
  if (auto r = checkKeys(
          json, {.known = {"agentRadius", "agentHeight", "agentClimb", "agentSlope", "cellSize",
                           "cellHeight", "ground", "vertices", "triangles", "box", "y"},
                 .marked = true});
      !r)
    return r;
  // The chain below has no final else, so a key added to the known list above also needs a branch
  // here, or its value is dropped silently.
  for (auto& [key, value] : json.items()) {
    auto at = [&key = key](const std::string& why) { return fail(key + ": " + why); };
    auto number = std::find(std::begin(numberKeys), std::end(numberKeys), key);
    if (number != std::end(numberKeys)) {
      auto v = readFromJson<float>(value, ctx);
      if (!v) return at(v.error());
      *numbers[number - std::begin(numberKeys)] = *v;
    } else if (key == "ground") {
      if (!value.is_string()) return at("expected an object path");
      auto o = ctx.resolveObject(value.get<std::string>());
      if (!o) return at(o.error());
      ground = *o;
    } else if (key == "vertices") {
      auto v = readFromJson<std::vector<Vector3>>(value, ctx);
      if (!v) return at(v.error());
      given.vertices = std::move(*v);
      hasVertices = true;
    } else if (key == "triangles") {
      auto v = readFromJson<std::vector<int>>(value, ctx);
      if (!v) return at(v.error());
      given.triangles = std::move(*v);
      hasTriangles = true;
    } else if (key == "box") {
      auto v = readFromJson<Vector4>(value, ctx);
      if (!v) return at(v.error());
      box = *v;
      hasBox = true;
    } else if (key == "y") {
      auto v = readFromJson<float>(value, ctx);
      if (!v) return at(v.error());
      y = *v;
    }
  }
  // Checked after the loop because the settings are judged together, given values along with
  // defaults, whatever order the keys came in.
  if (std::string why = settings.problem(); !why.empty()) return fail(why);
  if (hasVertices != hasTriangles) return fail("vertices and triangles go together");
  // hasVertices also speaks for the triangles, since the check above has paired them. Ground with
  // a box counts 2 and an empty section 0; both are refused.
  int sources = (ground != nullptr) + hasVertices + hasBox;
  if (sources != 1)
    return fail("give the ground as exactly one of ground, vertices/triangles or box");
  if (hasBox) {
    // NaN makes the >= comparisons below false, so they alone would let it through.
    bool finiteBox = std::isfinite(box.x) && std::isfinite(box.y) && std::isfinite(box.z) &&
                     std::isfinite(box.w) && std::isfinite(y);
    if (!finiteBox || box.x >= box.z || box.y >= box.w)
      return fail("box: expected [minX, minZ, maxX, maxZ] with each minimum below its maximum");
    given = rectangleMesh(box.x, box.y, box.z, box.w, y);
  }
  if (hasVertices) {
    if (std::string why = given.problem(); !why.empty()) return fail(why);
  }
  Scene& scene = ctx.scene();
  // Runs after this function has returned, so it owns the mesh and settings; the scene and the
  // ground object must still exist by then.
  ctx.defer([&scene, ground, mesh = std::move(given), settings]() -> Result<void> {
    Mesh geometry = ground ? groundMesh(*ground) : mesh;
    if (ground && geometry.triangles.empty())
      return fail("navigation: ground " + ground->path() +
                  " has no MeshCollider or MeshFilter triangles");
    auto r = scene.service<NavMesh>().build(geometry, settings);
    if (!r) return fail("navigation: " + r.error());
    warnOfOtherRadii(scene, settings.agentRadius);
    return {};
  });
  return {};
}

}  // namespace adv

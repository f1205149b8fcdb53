#pragma once
// Loads a scene from its JSON file (format: objects with name, tag, layer, active, position,
// rotation, scale, components and children; top-level "screen", "layers", "sortingLayers",
// "objects", and the sections other modules register with TypeRegistry::addSceneSection).
//
// Loading runs in phases: every object and component is created (no callbacks yet), then
// the registered sections are read, then every field is set (so a reference may name any
// object of the file), then deferred work runs, and only then do the components get
// onCreate and onEnable. A file with any error gives one message naming the file with the
// line and column of what it is about ("room.json:12:5:"), the object path, the component
// (index and type) and the field, and the half-built scene is destroyed without ever running.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/result.h"
#include "platform/scene/scene.h"

namespace adv {

class JsonPositions;
class TypeRegistry;

Result<std::unique_ptr<Scene>> loadSceneFile(const std::string& path, const TypeRegistry& types);
Result<std::unique_ptr<Scene>> loadSceneText(std::string_view json, std::string_view fileName,
                                             const TypeRegistry& types);
// Adds a file's objects and sections to `scene`, which must be loading (Scene::beginLoading);
// the caller finishes the load. On an error the objects added so far stay. With the
// positions of `root` (json_positions.h), an error gives the line and column it is about.
Result<void> loadSceneObjects(Scene& scene, const nlohmann::json& root, std::string_view fileName,
                              const TypeRegistry& types, const JsonPositions* positions = nullptr);
// A scene's name: its file name without folder and extension ("room" for content/room.json).
std::string sceneNameOf(std::string_view path);
// From JSON already parsed with parseJson (json_text.h).
Result<std::unique_ptr<Scene>> loadSceneJson(const nlohmann::json& root, std::string_view fileName,
                                             const TypeRegistry& types,
                                             const JsonPositions* positions = nullptr);

}  // namespace adv

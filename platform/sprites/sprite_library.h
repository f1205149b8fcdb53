#pragma once
// The sprites a scene knows by name: those its file declares in the "sprites" section and
// those made while it runs (from textures, for example).
//
//   "sprites": {"door": {"texture": "door.png",
//                        "rect": {"x": 0, "y": 0, "width": 64, "height": 128},
//                        "pivot": [0.5, 0], "pixelsPerUnit": 100}}
//
// "texture" and "rect" are required; "pivot" defaults to the centre and "pixelsPerUnit" to
// 100. Fields name a sprite by its name.
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/result.h"
#include "platform/scene/scene.h"
#include "platform/sprites/sprite.h"

namespace adv {

class ContentContext;

class SpriteLibrary : public SceneService {
 public:
  explicit SpriteLibrary(Scene&) {}

  // Adds a sprite under its name. Refused: an empty or taken name, a negative or non-finite
  // rectangle, a non-finite pivot, a pixels-per-unit that is not a positive number.
  Result<SpritePtr> add(Sprite sprite);
  // The same, but in place of a sprite of that name (a later scene's sprites section): what
  // shows the old sprite keeps it.
  Result<SpritePtr> put(Sprite sprite);
  // The sprite with that name, or nullptr.
  SpritePtr find(std::string_view name) const;
  size_t size() const { return sprites_.size(); }

  // Reads the "sprites" section of a scene file.
  static Result<void> loadSection(const nlohmann::json& json, ContentContext& ctx);

 private:
  std::map<std::string, SpritePtr, std::less<>> sprites_;
};

}  // namespace adv

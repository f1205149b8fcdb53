#pragma once
// The checks of `adventure check` on a scene that has loaded (and run no frame): findings that
// the scene's "checkSilence" section does not silence, in the order they were found.
#include <string>
#include <vector>

#include "analysis/finding.h"

namespace adv {

class Scene;
class TypeRegistry;

std::vector<Finding> checkScene(Scene& scene, const TypeRegistry& types, const std::string& file);

}  // namespace adv

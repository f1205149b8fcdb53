#pragma once
// `adventure check SCENE... [--format text|json]`: loads each scene as `run` does, runs no
// frame, and reports what the loader refuses (errors) and what loads but cannot work as
// written (warnings), one finding per line. Exit status: 2 when a scene is refused, else 1
// when there is a warning, else 0.
#include <ostream>
#include <string>
#include <vector>

namespace adv {

class TypeRegistry;

struct CheckOptions {
  std::vector<std::string> scenes;
  std::string format = "text";  // "text" or "json"
};

int checkScenes(const CheckOptions& options, const TypeRegistry& types, std::ostream& out,
                std::ostream& err);

}  // namespace adv

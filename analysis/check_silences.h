#pragma once
// The scene file's "checkSilence" section: warnings of `adventure check` that the author has
// looked at and keeps, one place each:
//
//   "checkSilence": [{"warning": "unraised-event", "at": "/Door", "name": "knock"},
//                    {"warning": "variable-never-written", "at": "globals", "name": "海外版"}]
//
// "warning" names the kind, "at" the object path (or the scene section) the warning is
// reported at, and "name", optional, what it is about (the state, event, tag, variable...).
// The engine loads and keeps the list and otherwise ignores it.
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "analysis/finding.h"
#include "platform/core/result.h"
#include "platform/scene/scene.h"

namespace adv {

class ContentContext;

struct CheckSilence {
  std::string warning;
  std::string at;
  std::string name;  // "" for any
};

class CheckSilences : public SceneService {
 public:
  explicit CheckSilences(Scene&) {}
  std::vector<CheckSilence> entries;

  bool silences(const Finding& finding) const;
};

inline constexpr std::string_view kCheckSilenceKey = "checkSilence";

Result<void> loadCheckSilenceSection(const nlohmann::json& section, ContentContext& context);

}  // namespace adv

#pragma once
// The audio parts of a scene file:
//   "audioClips": {"name": {"length": seconds} or {"file": "path.wav"}, ...}
//   "audioListener": {"volume": v}
#include <nlohmann/json_fwd.hpp>

#include "platform/core/result.h"

namespace adv {

class ContentContext;
class Scene;

Result<void> loadAudioClipsSection(const nlohmann::json& section, ContentContext& context);
Result<void> loadAudioListenerSection(const nlohmann::json& section, ContentContext& context);
void dumpAudioListenerSection(const Scene& scene, nlohmann::json& out);

}  // namespace adv

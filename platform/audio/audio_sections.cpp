/*
 * Fills the scene's audio services from two parts of its JSON and writes the listener's part back.
 * Each loader checks shapes as it goes and returns at the first wrong entry, so clips listed
 * before that entry are already in the library when the error comes back. Clips go to
 * AudioClipLibrary by stated length or by sound file; the volume goes to AudioListener, where the
 * dump reads it again.
 */
#include "platform/audio/internal/audio_sections.h"

#include <nlohmann/json.hpp>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/scene_files/content_context.h"
#include "platform/scene_files/json_keys.h"
#include "platform/core/wording.h"
#include "platform/files/data_folder.h"
#include "platform/files/file_search.h"
#include "platform/scene/scene.h"

namespace adv {

using nlohmann::json;

Result<void> loadAudioClipsSection(const json& section, ContentContext& context) {
  if (!section.is_object()) return fail("expected an object of clip name: {\"length\": s}");
  auto& library = context.scene().service<AudioClipLibrary>();
  for (auto& [name, entry] : section.items()) {
    std::string where = "clip " + inQuotes(name) + ": ";
    // Exactly one member may stand here, so an entry with both keys is refused, and one without
    // "length" surely has "file" below.
    if (!entry.is_object() || entry.size() != 1 ||
        !(entry.contains("length") || entry.contains("file")))
      return fail(where + "expected {\"length\": seconds} or {\"file\": \"path.wav\" or \"path.ogg\"}");
    Result<AudioClip*> clip = fail("");
    if (auto it = entry.find("length"); it != entry.end()) {
      if (!it->is_number())
        return fail(where + inQuotes("length") + " must be a number of seconds");
      clip = library.add(name, it->get<double>());
    } else {
      auto& file = entry["file"];
      if (!file.is_string()) return fail(where + inQuotes("file") + " must be a path");
      // Next to the scene first, as pictures and fonts are, then in the data folder.
      std::vector<std::string> folders = {context.contentFolder()};
      if (!dataFolder().empty()) folders.push_back(dataFolder());
      FileSearch search = searchFolders(file.get<std::string>(), folders);
      if (search.found.empty())
        return fail(where + file.get<std::string>() + ": no such file (looked for " +
                    search.triedText() + ")");
      clip = library.addFile(name, search.found);
    }
    if (!clip) return fail(clip.error());
  }
  return {};
}

Result<void> loadAudioListenerSection(const json& section, ContentContext& context) {
  if (!section.is_object()) return fail("expected {\"volume\": v}");
  if (auto r = checkKeys(section, {.known = {"volume"}, .marked = true}); !r) return r;
  for (auto& [key, value] : section.items()) {
    // setVolume would clamp such a value silently; refusing it here lets the content's author see
    // the mistake.
    if (!value.is_number() || value.get<double>() < 0 || value.get<double>() > 1)
      return fail(inQuotes(key) + " must be a number from 0 to 1");
    context.scene().service<AudioListener>().setVolume(value.get<float>());
  }
  return {};
}

void dumpAudioListenerSection(const Scene& scene, json& out) {
  auto* listener = scene.findService<AudioListener>();
  // A scene that has no listener service is written with 1, the volume a new AudioListener starts
  // with.
  out = {{"volume", listener ? listener->volume() : 1.0f}};
}

}  // namespace adv

/*
 * Keeps a scene's clips in one list and finds them by name. Both ways of adding first return a
 * clip already declared alike, then check name and length, so a failed add leaves the list as it
 * was. Clips are held by pointer, so those handed out stay valid as the list grows.
 */
#include "platform/audio/audio_clip.h"

#include <cctype>
#include <cmath>
#include <filesystem>

#include "platform/audio/ogg_length.h"
#include "platform/audio/wav_header.h"

namespace adv {

namespace {
Result<void> checkClip(const AudioClipLibrary& library, const std::string& name, double length) {
  if (name.empty()) return fail("an audio clip needs a name");
  if (library.find(name)) return fail("audio clip '" + name + "' is declared twice");
  // NaN is not less than 0, so the comparison alone would let it through.
  if (!std::isfinite(length) || length < 0)
    return fail("audio clip '" + name + "' needs a length of 0 seconds or more");
  return {};
}
}  // namespace

Result<AudioClip*> AudioClipLibrary::add(std::string name, double length) {
  // Scenes of one game declare the clips they share again: the same clip is the one there.
  if (AudioClip* same = find(name); same && same->file().empty() && same->length() == length)
    return same;
  if (auto ok = checkClip(*this, name, length); !ok) return fail(ok.error());
  clips_.push_back(std::make_unique<AudioClip>(std::move(name), length));
  return clips_.back().get();
}

Result<AudioClip*> AudioClipLibrary::addFile(std::string name, const std::string& path) {
  // Paths are compared as written, and a match returns without opening the file again.
  if (AudioClip* same = find(name); same && same->file() == path) return same;
  std::string ext = std::filesystem::path(path).extension().string();
  // Lets ".OGG" count as ".ogg". The cast matters because tolower is undefined for negative char
  // values.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  Result<double> length = fail("");
  if (ext == ".ogg") {
    length = readOggLength(path);
  } else {
    auto info = readWavFile(path);
    length = info ? Result<double>(info->length()) : fail(info.error());
  }
  if (!length) return fail("audio clip '" + name + "': " + length.error());
  if (auto ok = checkClip(*this, name, *length); !ok) return fail(ok.error());
  clips_.push_back(std::make_unique<AudioClip>(std::move(name), *length, path));
  return clips_.back().get();
}

AudioClip* AudioClipLibrary::find(std::string_view name) const {
  for (auto& clip : clips_)
    if (clip->name() == name) return clip.get();
  return nullptr;
}

// A scene without a library gives the same error as an unknown name.
Result<AudioClip*> findAudioClip(Scene& scene, std::string_view name) {
  auto* library = scene.findService<AudioClipLibrary>();
  AudioClip* clip = library ? library->find(name) : nullptr;
  if (!clip) return fail("no audio clip named '" + std::string(name) + "'");
  return clip;
}

}  // namespace adv

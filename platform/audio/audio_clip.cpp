#include "platform/audio/audio_clip.h"

#include <cmath>

#include "platform/audio/wav_header.h"

namespace adv {

Result<AudioClip*> AudioClipLibrary::add(std::string name, double length) {
  if (name.empty()) return fail("an audio clip needs a name");
  if (find(name)) return fail("audio clip '" + name + "' is declared twice");
  if (!std::isfinite(length) || length < 0)
    return fail("audio clip '" + name + "' needs a length of 0 seconds or more");
  clips_.push_back(std::make_unique<AudioClip>(std::move(name), length));
  return clips_.back().get();
}

Result<AudioClip*> AudioClipLibrary::addWav(std::string name, const std::string& path) {
  auto info = readWavFile(path);
  if (!info) return fail("audio clip '" + name + "': " + info.error());
  return add(std::move(name), info->length());
}

AudioClip* AudioClipLibrary::find(std::string_view name) const {
  for (auto& clip : clips_)
    if (clip->name() == name) return clip.get();
  return nullptr;
}

Result<AudioClip*> findAudioClip(Scene& scene, std::string_view name) {
  auto* library = scene.findService<AudioClipLibrary>();
  AudioClip* clip = library ? library->find(name) : nullptr;
  if (!clip) return fail("no audio clip named '" + std::string(name) + "'");
  return clip;
}

}  // namespace adv

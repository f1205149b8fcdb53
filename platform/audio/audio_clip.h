#pragma once
// Sound clips and the per-scene library that names them.
//
// A clip is a name, a playing time and, when it comes from a file, the file: the model
// itself makes no sound (the window player plays the files). Content declares a scene's clips
// in the scene section "audioClips", by length or by a WAV or Ogg Vorbis file, whose length
// is read from it (a relative path is taken from the data folder, or from the working
// directory when no data folder is set):
//   "audioClips": {"step": {"length": 0.4}, "door": {"file": "sounds/door.wav"}}
// Fields and operations refer to a clip by its name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"
#include "platform/scene/asset.h"
#include "platform/scene/scene.h"

namespace adv {

class AudioClip final : public Asset {
 public:
  AudioClip(std::string name, double length, std::string file = {})
      : Asset(std::move(name)), length_(length), file_(std::move(file)) {}
  std::string_view assetKind() const override { return "audio clip"; }
  // Seconds; kept in double so that play times compare exactly with the frame clock.
  double length() const { return length_; }
  // The sound file, "" for a clip declared by its length alone.
  const std::string& file() const { return file_; }

 private:
  double length_;
  std::string file_;
};

class AudioClipLibrary : public SceneService {
 public:
  explicit AudioClipLibrary(Scene&) {}

  // Adds a clip (a clip declared again alike, by a later scene of the game, is the one
  // there); a name already taken otherwise, an empty name, or a negative or non-finite length
  // is an error.
  Result<AudioClip*> add(std::string name, double length);
  // Adds a clip of a sound file: an Ogg Vorbis file when its extension is ".ogg", else a WAV
  // file (the length from its header). A file that is neither is an error.
  Result<AudioClip*> addFile(std::string name, const std::string& path);
  AudioClip* find(std::string_view name) const;
  const std::vector<std::unique_ptr<AudioClip>>& clips() const { return clips_; }

 private:
  std::vector<std::unique_ptr<AudioClip>> clips_;
};

// The clip named `name` in the scene, or an error saying that there is none.
Result<AudioClip*> findAudioClip(Scene& scene, std::string_view name);

}  // namespace adv

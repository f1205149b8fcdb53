#pragma once
// Plays a scene's audio model through SDL2_mixer. Each frame, `update` starts what began to
// sound (a source's clip or a one-shot) on a mixer channel, stops what ended or was stopped,
// and sets each channel's volume to the source's volume times the one-shot's scale times
// the listener's master volume (0 while the source is muted). Clips are read from their WAV
// or Ogg Vorbis files once; a clip declared by its length alone is silent, as is one whose
// file the mixer cannot read (a warning names it once).
//
// Without an audio device the output stays silent: `open` writes one warning and every
// update does nothing.
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>

struct Mix_Chunk;

namespace adv {

class AudioClip;
class AudioSource;
class Scene;

class SoundOutput {
 public:
  // Opens the default audio device; `warnings` gets the one line when there is none.
  explicit SoundOutput(std::ostream& warnings);
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  bool audible() const { return open_; }
  void update(const Scene& scene);
  // Channels playing now.
  int playing() const { return static_cast<int>(channels_.size()); }

 private:
  // One sound: its source, clip, and the real time it started at.
  using SoundKey = std::tuple<const AudioSource*, const AudioClip*, double>;
  Mix_Chunk* chunkOf(const AudioClip& clip);

  std::ostream& warnings_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;  // by file; null for one that failed
  std::map<SoundKey, int> channels_;
  int64_t pass_ = 0;
  std::map<int, int64_t> seen_;  // channel -> the last update that found its sound
};

}  // namespace adv

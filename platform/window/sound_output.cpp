/*
 * Keeps mixer channels in step with the scene's sounds by comparing the two on each update. A
 * sound without a channel gets one, a known one has its volume refreshed, and both are marked with
 * the current pass; channels left unmarked are then halted. Loaded chunks stay in chunks_ until
 * the destructor frees them.
 */
#include "platform/window/sound_output.h"

#include <algorithm>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {
constexpr int kChannels = 32;
}  // namespace

SoundOutput::SoundOutput(std::ostream& warnings) : warnings_(warnings) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    warnings_ << "adventure: warning: no audio device (" << SDL_GetError()
              << "); playing without sound\n";
    return;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    warnings_ << "adventure: warning: no audio device (" << Mix_GetError()
              << "); playing without sound\n";
    // The audio subsystem did start, so it is shut down here: with open_ still false the
    // destructor returns early.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  open_ = true;
}

SoundOutput::~SoundOutput() {
  if (!open_) return;
  // Channels stop before their chunks are freed, as a playing channel still reads its chunk.
  Mix_HaltChannel(-1);
  for (auto& [file, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SoundOutput::chunkOf(const AudioClip& clip) {
  if (clip.file().empty()) return nullptr;
  // The null placed first stays when loading fails, so later calls return it without reading the
  // file again.
  auto [it, fresh] = chunks_.try_emplace(clip.file(), nullptr);
  if (fresh) {
    it->second = Mix_LoadWAV(clip.file().c_str());
    if (!it->second)
      warnings_ << "adventure: warning: audio clip '" << clip.name() << "' stays silent: "
                << Mix_GetError() << '\n';
  }
  return it->second;
}

void SoundOutput::update(const Scene& scene) {
  if (!open_) return;
  ++pass_;
  const auto* listener = scene.findService<AudioListener>();
  const float master = listener ? listener->volume() : 1.0f;
  scene.forEachObject([&](SceneObject& object) {
    for (AudioSource* source : object.getComponents<AudioSource>()) {
      source->forEachSound([&](const AudioSource::Sound& sound) {
        // The start time tells two plays of one clip by one source apart, so they get separate
        // channels.
        SoundKey key{source, sound.clip, sound.startedAt};
        auto it = channels_.find(key);
        if (it == channels_.end()) {
          Mix_Chunk* chunk = chunkOf(*sound.clip);
          if (!chunk) return;
          int channel = Mix_PlayChannel(-1, chunk, sound.looping ? -1 : 0);
          if (channel < 0) return;  // every channel busy: this sound is dropped
          // A channel whose sound ended in the mixer first may be handed out again.
          std::erase_if(channels_, [&](const auto& entry) { return entry.second == channel; });
          // With stale entries gone, a channel belongs to one key, and its mark in seen_ speaks
          // for that sound alone.
          it = channels_.emplace(key, channel).first;
        }
        float v = source->mute ? 0.0f : source->volume() * sound.volumeScale * master;
        // Adding 0.5 rounds to the nearest step: v = 0.7 gives 89.6 + 0.5, cut to 90 of 128.
        Mix_Volume(it->second, static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
        seen_[it->second] = pass_;
      });
    }
  });
  // What no longer sounds in the model stops (a clip that ended there has ended here too,
  // give or take the device's latency).
  for (auto it = channels_.begin(); it != channels_.end();) {
    if (seen_[it->second] != pass_) {
      Mix_HaltChannel(it->second);
      seen_.erase(it->second);
      it = channels_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace adv

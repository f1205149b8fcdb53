/*
 * Adds the audio component and both audio scene sections to a registry; the clips get a loader
 * only, the listener also a dump function.
 */
#include "platform/audio/register_audio_types.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/internal/audio_sections.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void registerAudioTypes(TypeRegistry& registry) {
  registry.add<AudioSource>();
  registry.addSceneSection("audioClips", loadAudioClipsSection);
  registry.addSceneSection("audioListener", loadAudioListenerSection, dumpAudioListenerSection);
}

}  // namespace adv

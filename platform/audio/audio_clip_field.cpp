/*
 * Converts between a field's value and a clip pointer, looking names up in the scene of the
 * component that owns the field.
 */
#include "platform/audio/audio_clip_field.h"

#include "platform/text/utf.h"

namespace adv {

Result<AudioClip*> audioClipFromValue(const Component& component, const Value& value) {
  // A successful result that holds null, not an error.
  if (value.isNone()) return static_cast<AudioClip*>(nullptr);
  auto* name = value.get<std::u16string>();
  if (!name) return fail("expected an audio clip name, got " + std::string(kindName(value.kind())));
  return findAudioClip(component.scene(), utf16ToUtf8(*name));
}

Value audioClipToValue(const AudioClip* clip) {
  return clip ? Value::text(clip->name()) : Value();
}

}  // namespace adv

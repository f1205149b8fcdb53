/*
 * Turns a value into a clip by looking its name up in the context's scene; on failure `out` keeps
 * its old value.
 */
#include "platform/audio/audio_clip_codec.h"

namespace adv {

Result<void> ValueCodec<AudioClip*>::from(const Value& v, AudioClip*& out,
                                          const BindingContext& context) {
  if (v.isNone()) return out = nullptr, Result<void>{};
  std::string name;
  // Checked first, so the conversion below, whose result is ignored, only sees text.
  if (!v.get<std::u16string>())
    return fail("expected an audio clip name, got " + std::string(kindName(v.kind())));
  ValueCodec<std::string>::from(v, name);
  auto clip = findAudioClip(context.scene, name);
  if (!clip) return fail(clip.error());
  out = *clip;
  return {};
}

}  // namespace adv

#pragma once
// An audio clip as a field or argument: content writes the clip's name from the scene's
// "audioClips" (or null for none); a name the scene does not declare is an error.
#include "platform/audio/audio_clip.h"
#include "platform/reflect/value_codec.h"

namespace adv {

template <>
struct ValueCodec<AudioClip*> {
  static FieldType type() { return detail::typeOfKind(ValueKind::Text); }
  static Value to(const AudioClip* clip) { return clip ? Value::text(clip->name()) : Value(); }
  static Result<void> from(const Value& v, AudioClip*& out, const BindingContext& context);
};

template <>
struct ValueCodec<Ref<AudioClip>> {
  static FieldType type() { return ValueCodec<AudioClip*>::type(); }
  static Value to(const Ref<AudioClip>& clip) { return ValueCodec<AudioClip*>::to(clip.get()); }
  static Result<void> from(const Value& v, Ref<AudioClip>& out, const BindingContext& context) {
    AudioClip* clip = nullptr;
    if (auto r = ValueCodec<AudioClip*>::from(v, clip, context); !r) return r;
    out = clip;
    return {};
  }
};

}  // namespace adv

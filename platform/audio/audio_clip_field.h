#pragma once
// A component field that refers to an audio clip: content writes the clip's name from the
// scene's "audioClips" (or null for none); a name the scene does not declare is an error.
//
//   registry.component<UiMouseSound>().rawField(audioClipField("over", &UiMouseSound::over));
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/component.h"

namespace adv {

// Reads a clip from a value: a name is looked up in the component's scene; none is none.
Result<AudioClip*> audioClipFromValue(const Component& component, const Value& value);
// The clip's name as text, or none.
Value audioClipToValue(const AudioClip* clip);

template <ComponentType T, class Get, class Set>
FieldInfo audioClipField(std::string name, Get get, Set set) {
  FieldInfo f;
  f.name = std::move(name);
  f.type = FieldType{ValueKind::Text};
  f.get = [get](const Object& o) { return audioClipToValue(get(static_cast<const T&>(o))); };
  f.set = [set](Object& o, const Value& v) -> Result<void> {
    T& component = static_cast<T&>(o);
    auto clip = audioClipFromValue(component, v);
    if (!clip) return fail(clip.error());
    set(component, *clip);
    return {};
  };
  return f;
}

template <ComponentType T>
FieldInfo audioClipField(std::string name, Ref<AudioClip> T::*member) {
  return audioClipField<T>(
      std::move(name), [member](const T& t) { return (t.*member).get(); },
      [member](T& t, AudioClip* clip) { t.*member = clip; });
}

}  // namespace adv

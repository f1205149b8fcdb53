#include "platform/audio/register_audio_types.h"

#include "platform/audio/audio_clip_field.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/content/content_context.h"
#include "platform/files/data_folder.h"
#include "platform/reflect/type_registry.h"

namespace adv {
namespace {

using nlohmann::json;

// "audioClips": {"name": {"length": seconds} or {"file": "path.wav"}, ...}
Result<void> loadClips(const json& section, ContentContext& context) {
  if (!section.is_object()) return fail("expected an object of clip name: {\"length\": s}");
  auto& library = context.scene().service<AudioClipLibrary>();
  for (auto& [name, entry] : section.items()) {
    std::string where = "clip \"" + name + "\": ";
    if (!entry.is_object() || entry.size() != 1 ||
        !(entry.contains("length") || entry.contains("file")))
      return fail(where + "expected {\"length\": seconds} or {\"file\": \"path.wav\"}");
    Result<AudioClip*> clip = fail("");
    if (auto it = entry.find("length"); it != entry.end()) {
      if (!it->is_number()) return fail(where + "\"length\" must be a number of seconds");
      clip = library.add(name, it->get<double>());
    } else {
      auto& file = entry["file"];
      if (!file.is_string()) return fail(where + "\"file\" must be a path");
      clip = library.addWav(name, dataFilePath(file.get<std::string>()));
    }
    if (!clip) return fail(clip.error());
  }
  return {};
}

// "audioListener": {"volume": v}
Result<void> loadListener(const json& section, ContentContext& context) {
  if (!section.is_object()) return fail("expected {\"volume\": v}");
  for (auto& [key, value] : section.items()) {
    if (key != "volume") return fail("unknown key \"" + key + "\" (volume)");
    if (!value.is_number() || value.get<double>() < 0 || value.get<double>() > 1)
      return fail("\"volume\" must be a number from 0 to 1");
    context.scene().service<AudioListener>().setVolume(value.get<float>());
  }
  return {};
}

void dumpListener(const Scene& scene, json& out) {
  auto* listener = scene.findService<AudioListener>();
  out = {{"volume", listener ? listener->volume() : 1.0f}};
}

// playOneShot(clip name[, volume scale]).
OperationInfo playOneShotOp() {
  OperationInfo op;
  op.name = "playOneShot";
  op.params = {{"clip", FieldType{ValueKind::Text}}, {"volumeScale", FieldType{ValueKind::Float}}};
  op.call = [](Object& o, std::span<const Value> args) -> Result<Value> {
    if (args.empty() || args.size() > 2)
      return fail("playOneShot takes a clip name and an optional volume scale, got " +
                  std::to_string(args.size()) + " arguments");
    auto& source = static_cast<AudioSource&>(o);
    auto clip = audioClipFromValue(source, args[0]);
    if (!clip) return fail("argument 0 of playOneShot: " + clip.error());
    if (!*clip) return fail("argument 0 of playOneShot: a clip is needed");
    float scale = 1;
    if (args.size() == 2 && !args[1].asFloat(scale))
      return fail("argument 1 of playOneShot: expected float, got " +
                  std::string(kindName(args[1].kind())));
    source.playOneShot(*clip, scale);
    return Value();
  };
  return op;
}

}  // namespace

void registerAudioTypes(TypeRegistry& registry) {
  registry.component<AudioSource>()
      .summary("A sound source: plays a clip (by name) for its length of real time.")
      .rawField(audioClipField<AudioSource>(
          "clip", [](const AudioSource& s) { return s.clip(); },
          [](AudioSource& s, AudioClip* clip) { s.setClip(clip); }))
      .property<float>(
          "volume", [](const AudioSource& s) { return s.volume(); },
          [](AudioSource& s, float v) { s.setVolume(v); })
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("mute", &AudioSource::mute)
      .property<bool>("isPlaying", [](const AudioSource& s) { return s.isPlaying(); })
      .property<float>(
          "time", [](const AudioSource& s) { return s.time(); },
          [](AudioSource& s, float t) { s.setTime(t); })
      .op("play", &AudioSource::play)
      .op("stop", &AudioSource::stop)
      .rawOp(playOneShotOp());
  registry.addSceneSection("audioClips", loadClips);
  registry.addSceneSection("audioListener", loadListener, dumpListener);
}

}  // namespace adv

// Audio as content sees it: clips declared in the scene, sources set up by fields, the
// operations called by name, and the listener's volume.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/register_audio_types.h"
#include "platform/scene_files/scene_dump.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/files/data_folder.h"
#include "platform/reflect/type_registry.h"
#include "tests/platform/audio/ogg_file.h"
#include "tests/temp_dir.h"

namespace adv {
namespace {

// Each test keeps the result in a local declared before the scene it loads, so the registry
// outlives the scene.
TypeRegistry audioTypes() {
  TypeRegistry registry;
  registerAudioTypes(registry);
  return registry;
}

// Both arguments are pasted in as raw JSON without a check, so a caller can pass "[]" for the
// clips to build a scene of the wrong shape.
std::string scene(const std::string& clips, const std::string& source) {
  return R"({"audioClips": )" + clips + R"(, "objects": [{"name": "Speaker", "components": [)" +
         source + "]}]}";
}

TEST(AudioContent, ClipsAndSourcesFromTheSceneFile) {
  TypeRegistry types = audioTypes();
  auto loaded = loadSceneText(
      R"({"audioClips": {"step": {"length": 0.25}, "blip": {"length": 0.1}},
          "audioListener": {"volume": 0.5},
          "objects": [{"name": "Speaker", "components": [
            {"type": "AudioSource", "clip": "step", "volume": 0.8, "loop": false}]}]})",
      "speaker.json", types);
  ASSERT_TRUE(loaded) << loaded.error();
  Scene& s = **loaded;
  auto* source = s.find("Speaker")->getComponent<AudioSource>();
  EXPECT_EQ(source->clip()->name(), "step");
  EXPECT_EQ(source->volume(), 0.8f);
  EXPECT_EQ(s.service<AudioListener>().volume(), 0.5f);
  EXPECT_TRUE(source->isPlaying()) << "playOnAwake";

  // Operations by name: a clip goes by its name.
  Value blip[] = {Value(u"blip"), Value(0.5f)};
  // Stopping first ends what playOnAwake began, so the next isPlaying() can be true only because
  // of the one-shot.
  ASSERT_TRUE(types.call(*source, "stop", {}));
  EXPECT_FALSE(source->isPlaying());
  ASSERT_TRUE(types.call(*source, "playOneShot", blip));
  EXPECT_TRUE(source->isPlaying());
  Value clipOnly[] = {Value(u"blip")};  // the volume scale may be left out
  ASSERT_TRUE(types.call(*source, "playOneShot", clipOnly));
  Value unknown[] = {Value(u"thud")};
  // The clip is looked up while the argument is converted from its name, and a failed lookup comes
  // back as the call's error rather than as a silent no-op.
  auto r = types.call(*source, "playOneShot", unknown);
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().find("no audio clip named 'thud'"), std::string::npos) << r.error();
  // An empty value is refused as well; it does not stand for "no clip".
  Value none[] = {Value()};
  EXPECT_FALSE(types.call(*source, "playOneShot", none));
  // Starts the source's own clip again, for the frames below to run to its end.
  ASSERT_TRUE(types.call(*source, "play", {}));
  // Setting the field goes by clip name just as the operations do, and the name must resolve
  // before the old clip is replaced.
  EXPECT_FALSE(types.setField(*source, "clip", Value(u"thud")));
  EXPECT_EQ(source->clip()->name(), "step") << "a refused clip changes nothing";
  // isPlaying can be read, and the dump below shows it, but it cannot be set as a field.
  EXPECT_FALSE(types.setField(*source, "isPlaying", Value(false)));

  // Twenty frames of 1/60 s make a third of a second, longer than the 0.25 s "step" and the 0.1 s
  // "blip". With loop off, the source has stopped by the time of the dump.
  for (int f = 0; f < 20; ++f) s.runFrame(f, f / 60.0, 1 / 60.0);
  auto dump = dumpScene(s, types);
  auto& fields = dump["objects"][0]["components"][0];
  EXPECT_EQ(fields["clip"], "step");
  EXPECT_EQ(fields["isPlaying"], false) << "a quarter second has passed";
  // 0.5 is exact in binary, so it survives the trip from JSON to float and back and can be
  // compared with ==.
  EXPECT_EQ(dump["audioListener"]["volume"], 0.5);
}

TEST(AudioContent, BadContentIsRefusedWithItsPlace) {
  struct Row {
    const char* name;
    std::string json;
    const char* error;
  };
  const std::string source = R"({"type": "AudioSource"})";
  // Each error is a fragment that must occur somewhere in the message. The first row spells out
  // the whole place: object, component index and type, then field. The clip rows need exactly one
  // of length and file, so giving neither and giving both fail alike.
  const Row rows[] = {
      {"unknown clip in a field",
       scene(R"({"step": {"length": 1}})", R"({"type": "AudioSource", "clip": "thud"})"),
       "Speaker: component 0 (AudioSource): field \"clip\": no audio clip named 'thud'"},
      {"clip name of the wrong kind", scene("{}", R"({"type": "AudioSource", "clip": 3})"),
       "field \"clip\""},
      {"negative length", scene(R"({"step": {"length": -1}})", source), "0 seconds or more"},
      {"length not a number", scene(R"({"step": {"length": "long"}})", source),
       "number of seconds"},
      {"neither length nor file", scene(R"({"step": {}})", source), "expected {\"length\""},
      {"both length and file", scene(R"({"step": {"length": 1, "file": "a.wav"}})", source),
       "expected {\"length\""},
      {"missing file", scene(R"({"step": {"file": "no/such/file.wav"}})", source),
       "no/such/file.wav: no such file (looked for no/such/file.wav)"},
      {"section not an object", scene("[]", source), "audioClips"},
      {"listener volume out of range", R"({"audioListener": {"volume": 2}, "objects": []})",
       "from 0 to 1"},
      {"unknown listener key", R"({"audioListener": {"pitch": 1}, "objects": []})", "unknown key"},
  };
  TypeRegistry types = audioTypes();
  for (const Row& row : rows) {
    auto loaded = loadSceneText(row.json, "bad.json", types);
    ASSERT_FALSE(loaded) << row.name;
    EXPECT_NE(loaded.error().find(row.error), std::string::npos)
        << row.name << ": " << loaded.error();
    // rfind with position 0 can match only at the very start, so the message has to begin with the
    // name of the scene file.
    EXPECT_EQ(loaded.error().rfind("bad.json", 0), 0u) << row.name << ": " << loaded.error();
  }
}

TEST(AudioContent, ClipLengthFromAWavFile) {
  // The sample data is 500 bytes, one byte per sample; at 1000 samples a second that lasts 0.5 s.
  // The explicit lengths given to std::string keep the zero bytes in the header, where a plain C
  // string would end at the first one.
  auto path = std::filesystem::temp_directory_path() / "audio_content_test.wav";
  {
    // 0.5 s of 8-bit mono at 1000 Hz.
    std::string wav =
        std::string("RIFF") + std::string("\x18\x02\0\0", 4) + "WAVEfmt " +
        std::string("\x10\0\0\0\x01\0\x01\0\xe8\x03\0\0\xe8\x03\0\0\x01\0\x08\0", 20) + "data" +
        std::string("\xf4\x01\0\0", 4) + std::string(500, '\x80');
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the loader opens it.
    std::ofstream(path, std::ios::binary) << wav;
  }
  TypeRegistry types = audioTypes();
  auto loaded = loadSceneText(scene(R"({"door": {"file": ")" + path.string() + R"("}})",
                                    R"({"type": "AudioSource", "clip": "door"})"),
                              "wav.json", types);
  // Removed before the ASSERT, which would leave the test early on a failed load. The length
  // checked below must therefore have been read during loading.
  std::filesystem::remove(path);
  ASSERT_TRUE(loaded) << loaded.error();
  auto* source = (*loaded)->find("Speaker")->getComponent<AudioSource>();
  EXPECT_DOUBLE_EQ(source->clip()->length(), 0.5);
}

TEST(AudioContent, ClipLengthFromAnOggVorbisFile) {
  testing::TempDir dir;
  ASSERT_TRUE(testing::writeOggFile(dir.file("door.ogg"), 2000));  // 0.25 s at 8000 Hz
  // The name ends in .ogg but the content does not match, so the refusal has to come from reading
  // the file.
  dir.write("fake.ogg", "RIFF, not Ogg");
  TypeRegistry types = audioTypes();
  auto load = [&](const std::string& file) {
    return loadSceneText(scene(R"({"door": {"file": ")" + dir.file(file) + R"("}})",
                               R"({"type": "AudioSource", "clip": "door"})"),
                         "ogg.json", types);
  };
  auto loaded = load("door.ogg");
  ASSERT_TRUE(loaded) << loaded.error();
  const AudioClip* clip = (*loaded)->find("Speaker")->getComponent<AudioSource>()->clip();
  EXPECT_DOUBLE_EQ(clip->length(), 0.25);
  // The clip keeps the full path it was loaded from.
  EXPECT_EQ(clip->file(), dir.file("door.ogg"));
  auto fake = load("fake.ogg");
  ASSERT_FALSE(fake);
  EXPECT_NE(fake.error().find(dir.file("fake.ogg") + ": not an Ogg Vorbis file"), std::string::npos)
      << fake.error();
}

TEST(AudioContent, ClipFilesAreLookedForNextToTheSceneThenInTheDataFolder) {
  testing::TempDir scenes, data;
  std::filesystem::create_directories(scenes.file("rooms"));
  // "door.ogg" exists in both folders, "bell.ogg" only in the data folder and "gong.ogg" in
  // neither, one file for each outcome of the search.
  ASSERT_TRUE(testing::writeOggFile(scenes.file("rooms/door.ogg"), 2000));
  ASSERT_TRUE(testing::writeOggFile(data.file("door.ogg"), 4000));
  ASSERT_TRUE(testing::writeOggFile(data.file("bell.ogg"), 4000));
  TypeRegistry types = audioTypes();
  setDataFolder(data.path());
  // room.json is never written to disk. The text is handed over directly, and the scene's path
  // serves to give the folder to search and the name used in messages.
  auto load = [&](const std::string& file) {
    return loadSceneText(scene(R"({"door": {"file": ")" + file + R"("}})",
                               R"({"type": "AudioSource", "clip": "door"})"),
                         scenes.file("rooms/room.json"), types);
  };
  // loaded has a deduced type here, so the template keyword is needed for the compiler to read
  // getComponent<AudioSource> as a template call.
  auto clipFile = [](auto& loaded) {
    return (*loaded)->find("Speaker")->template getComponent<AudioSource>()->clip()->file();
  };
  auto both = load("door.ogg");
  ASSERT_TRUE(both) << both.error();
  EXPECT_EQ(clipFile(both), scenes.file("rooms/door.ogg"));  // the scene's folder first
  auto dataOnly = load("bell.ogg");
  ASSERT_TRUE(dataOnly) << dataOnly.error();
  EXPECT_EQ(clipFile(dataOnly), data.file("bell.ogg"));
  auto missing = load("gong.ogg");
  // missing already holds its message, so changing the data folder now cannot alter the paths
  // checked below.
  setDataFolder("");
  ASSERT_FALSE(missing);
  // The message lists the places in the order they were tried: the scene's folder, then the data
  // folder.
  EXPECT_NE(missing.error().find("gong.ogg: no such file (looked for " + scenes.file("rooms/gong.ogg") +
                                 ", " + data.file("gong.ogg") + ")"),
            std::string::npos)
      << missing.error();
}

}  // namespace
}  // namespace adv

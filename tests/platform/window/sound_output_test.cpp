/*
 * Drives SoundOutput with a small scene holding one AudioSource and checks how many sounds it has
 * playing as the source starts, overlaps, stops and runs out. Each test sets SDL_AUDIODRIVER
 * before it makes the SoundOutput, so that the driver is already chosen when audio is opened. A
 * frame steps the scene first and calls update() after it, so the output follows the state the
 * model has just reached.
 */
#include "platform/window/sound_output.h"

#include <cstdlib>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "tests/platform/audio/ogg_file.h"
#include "tests/support/loaded_scene.h"
#include "tests/temp_dir.h"

namespace adv {
namespace {

// Sets an environment variable for the scope's lifetime.
class EnvScope {
 public:
  // Keeps the name as a pointer, not a copy, so it must outlive the scope; the callers pass
  // literals.
  EnvScope(const char* name, const char* value) : name_(name) {
    // The old value is copied before setenv(), which may invalidate the pointer getenv() returned.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~EnvScope() {
    if (old_.empty())
      unsetenv(name_);
    else
      setenv(name_, old_.c_str(), 1);
  }

 private:
  const char* name_;
  std::string old_;
};

// 0.5 s of 8-bit mono at 8000 Hz.
std::string wavFile(const testing::TempDir& dir) {
  // 0x80 is the midpoint of unsigned 8-bit samples, so the clip is silent; 4000 one-byte samples
  // at 8000 per second last 0.5 s.
  std::string data(4000, '\x80');
  // WAV numbers are stored lowest byte first: 8000 (0x1F40) becomes 40 1F 00 00.
  auto le32 = [](uint32_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
  };
  // The RIFF size counts what follows its own field: 36 header bytes and 4000 of data give 4036.
  // The explicit lengths of 4 keep the zero bytes, at which a plain C string would end.
  std::string wav = "RIFF" + le32(36 + static_cast<uint32_t>(data.size())) + "WAVEfmt " + le32(16) +
                    std::string("\x01\0\x01\0", 4) + le32(8000) + le32(8000) +
                    std::string("\x01\0\x08\0", 4) + "data" +
                    le32(static_cast<uint32_t>(data.size())) + data;
  return dir.write("beep.wav", wav);
}

std::string speakerScene(const std::string& wav, const std::string& ogg = "") {
  std::string tune = ogg.empty() ? "" : R"(, "tune": {"file": ")" + ogg + R"("})";
  return R"({"audioClips": {"beep": {"file": ")" + wav + R"("}, "quiet": {"length": 1})" + tune +
         R"(},
             "objects": [{"name": "Speaker", "components": [
               {"type": "AudioSource", "clip": "beep", "playOnAwake": false}]}]})";
}

TEST(SoundOutput, WithoutAnAudioDeviceTheGamePlaysSilentlyWithOneWarning) {
  EnvScope driver("SDL_AUDIODRIVER", "no-such-driver");
  testing::TempDir dir;
  testkit::LoadedScene s(speakerScene(wavFile(dir)));
  ASSERT_TRUE(s);
  std::ostringstream warnings;
  SoundOutput out(warnings);
  EXPECT_FALSE(out.audible());
  s.scene->find("Speaker")->getComponent<AudioSource>()->play();
  for (int i = 0; i < 3; ++i) {
    s.step();
    out.update(*s.scene);
  }
  EXPECT_EQ(out.playing(), 0);
  const std::string said = warnings.str();
  // rfind() with position 0 can match just at the start, so this tests for a prefix.
  EXPECT_EQ(said.rfind("adventure: warning: no audio device", 0), 0u) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST(SoundOutput, ChannelsFollowTheSourcesOfTheModel) {
  EnvScope driver("SDL_AUDIODRIVER", "dummy");
  testing::TempDir dir;
  ASSERT_TRUE(testing::writeOggFile(dir.file("tune.ogg"), 8000));
  testkit::LoadedScene s(speakerScene(wavFile(dir), dir.file("tune.ogg")));
  ASSERT_TRUE(s);
  std::ostringstream warnings;
  SoundOutput out(warnings);
  ASSERT_TRUE(out.audible()) << warnings.str();
  auto* source = s.scene->find("Speaker")->getComponent<AudioSource>();
  auto frame = [&] {
    s.step();
    out.update(*s.scene);
  };
  frame();
  EXPECT_EQ(out.playing(), 0);
  source->play();
  frame();
  EXPECT_EQ(out.playing(), 1);
  // A one-shot sounds beside the clip already playing, so the count rises instead of staying at 1.
  source->playOneShot(source->clip(), 0.5f);
  frame();
  EXPECT_EQ(out.playing(), 2);
  source->playOneShot(findAudioClip(*s.scene, "tune").value(), 1);  // Ogg Vorbis
  frame();
  EXPECT_EQ(out.playing(), 3);
  // A clip declared by its length alone has no sound to play.
  source->playOneShot(findAudioClip(*s.scene, "quiet").value(), 1);
  frame();
  EXPECT_EQ(out.playing(), 3);
  source->stop();
  frame();
  EXPECT_EQ(out.playing(), 0);
  // A clip that ends in the model ends here: 0.5 s is 30 frames.
  source->play();
  frame();
  EXPECT_EQ(out.playing(), 1);
  // The frame above has already run once since play(), so these 30 carry the clip past its end.
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_EQ(out.playing(), 0);
  EXPECT_EQ(warnings.str(), "");
}

}  // namespace
}  // namespace adv

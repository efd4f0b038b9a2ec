// Clips by name from sounds/, their lengths, and clip fields in authored scenes.
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/audio/AudioSource.h"

namespace audio_test {
namespace {

using engine::AudioClip;
using engine::LogLevel;

// Checks how a clip name becomes a wave file under sounds/ of the current resource root, and how a
// scene field becomes a clip. The fixture's Clip leaves a file there and returns the loaded
// object, which the tests compare by pointer with what Load gives. Failures are read from the log,
// so the number of error lines matters as much as their text.
class AudioClipTest : public AudioTest {};

TEST_F(AudioClipTest, LoadsByNameWithTheLengthOfItsFile) {
  const auto clip = Clip("coins", 0.75f);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, "coins");
  EXPECT_FLOAT_EQ(clip->length, 0.75f);
  EXPECT_EQ(clip->file, Root() / "sounds" / "coins.wav");
  EXPECT_EQ(AudioClip::Load("coins"), clip) << "one object per name, so clips compare by identity";
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AudioClipTest, AMissingClipIsOneErrorLineNamingIt) {
  EXPECT_EQ(AudioClip::Load("fanfare"), nullptr);
  // A repeated Load and a Find of the same name must stay quiet: three lookups, one error line.
  EXPECT_EQ(AudioClip::Load("fanfare"), nullptr);
  EXPECT_EQ(AudioClip::Find("fanfare"), nullptr);
  const auto errors = log.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "AudioClip: no clip \"fanfare\" (no file " +
                           (Root() / "sounds" / "fanfare.wav").string() + ")");
}

TEST_F(AudioClipTest, AFileThatIsNotAWavIsRefusedWithItsFault) {
  // The file exists but does not begin with a RIFF header, so the error carries the reader's
  // complaint instead of "no file".
  WriteFile("sounds/broken.wav", "ID3 this is an mp3");
  EXPECT_EQ(AudioClip::Load("broken"), nullptr);
  ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
  EXPECT_EQ(log.Texts(LogLevel::Error)[0],
            "AudioClip: no clip \"broken\" (" + (Root() / "sounds" / "broken.wav").string() +
                ": not a RIFF/WAVE file)");
}

TEST_F(AudioClipTest, AnotherAssetsRootFindsItsOwnClips) {
  const auto here = Clip("coins", 0.5f);
  const auto elsewhere = Root() / "other";
  std::filesystem::create_directories(elsewhere / "sounds");
  std::filesystem::copy_file(Root() / "sounds" / "coins.wav", elsewhere / "sounds" / "coins.wav");
  // Loaded clips are kept by name, so a new root must not hand back the object found under the old
  // one. The test still holds the first clip, so a different pointer means a second live object.
  engine::Resources::SetRoot(elsewhere);
  const auto there = AudioClip::Load("coins");
  ASSERT_NE(there, nullptr);
  EXPECT_NE(there, here);
  EXPECT_EQ(there->file, elsewhere / "sounds" / "coins.wav");
}

TEST_F(AudioClipTest, SceneFieldsNameClipsAndReportMissingOnes) {
  Clip("coins", 0.5f);
  // One field that resolves, one naming an absent file and one holding a number. The two bad ones
  // give errors in the order of their objects and do not stop the scene from loading.
  WriteFile("scenes/Shop.json", R"({"objects": [
      {"name": "Till", "components": [{"type": "AudioSource", "clip": "coins", "playOnAwake": false}]},
      {"name": "Door", "components": [{"type": "AudioSource", "clip": "doorbell"}]},
      {"name": "Bin", "components": [{"type": "AudioSource", "clip": 7}]}]})");
  engine::SceneManager::LoadScene("Shop");
  Step();

  auto* till = engine::GameObject::Find("Till")->GetComponent<engine::AudioSource>();
  EXPECT_EQ(till->clip, AudioClip::Load("coins"));
  // Dumping turns the clip pointer back into the name that was authored.
  EXPECT_EQ(engine::ComponentRegistry::Dump(*till)["clip"], "coins");
  EXPECT_EQ(engine::GameObject::Find("Door")->GetComponent<engine::AudioSource>()->clip, nullptr);

  const auto errors = log.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("/Door: AudioSource.clip: missing clip 'doorbell'"), std::string::npos)
      << errors[0];
  EXPECT_NE(errors[1].find("/Bin: AudioSource.clip: expected a clip name, got"), std::string::npos)
      << errors[1];
}

}  // namespace
}  // namespace audio_test

// The music: playlists started by code and by scenes, tracks chaining in real time, and
// playlists remembered across scenes.
#include <gtest/gtest.h>

#include "audio/AudioController.h"
#include "audio/ListMusic.h"
#include "audio_fixture.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"

namespace audio_test {
namespace {

using engine::AudioClipPtr;
using engine::AudioSource;

// Follows the one music source on the controller's object as playlists are started, swapped,
// stopped and resumed. A test hands a playlist to the controller, directly or through a ListMusic
// component in a scene, then steps real time and reads which clip the source is playing. The
// number of starts in the recording output tells music that was left running from music that was
// started again. SetUp has to run Init first, since the helpers go through the controller
// instance.
class MusicTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    // The three lengths differ, so the time stepped shows which track should be playing.
    A = Clip("A", 1.f);
    B = Clip("B", 2.f);
    C = Clip("C", 0.5f);
    AudioController::Init();
  }

  // The music source: the first source on the controller's object.
  AudioSource* Music() const {
    // GetComponent returns the first match, and effects and ambiences add their sources to this
    // same object later. The music source therefore has to stay the first one.
    return AudioController::Instate()->gameObject()->GetComponent<AudioSource>();
  }
  std::string Playing() const {
    AudioSource* music = Music();
    return music->isPlaying() && music->clip ? music->clip->name : "silence";
  }
  // Returns a new playlist with its position and repeat counter at their defaults, so anything
  // resumed later comes from the controller's memory and not from this object.
  static ListMusicConfigPtr List(std::vector<AudioClipPtr> clips, int repeats) {
    auto list = std::make_shared<ListMusicConfig>();
    list->_audioClips = std::move(clips);
    list->_countRepeatedBeforeNext = repeats;
    return list;
  }

  AudioClipPtr A, B, C;
};

TEST_F(MusicTest, InitMakesOneKeptCarrierWithAQuietMusicSource) {
  // SetUp has already called Init. This second call must add neither another carrier nor another
  // source.
  AudioController::Init();
  ASSERT_NE(AudioController::Instate(), nullptr);
  engine::GameObject* carrier = engine::GameObject::Find("AudioController");
  ASSERT_NE(carrier, nullptr);
  EXPECT_EQ(AudioController::Instate()->gameObject(), carrier);
  EXPECT_EQ(carrier->GetComponents<AudioController>().size(), 1u);
  ASSERT_EQ(carrier->GetComponents<AudioSource>().size(), 1u);
  EXPECT_FALSE(Music()->playOnAwake);
  EXPECT_FALSE(Music()->loop);
  EXPECT_EQ(Playing(), "silence");

  WriteFile("scenes/Empty.json", R"({"objects": []})");
  engine::SceneManager::LoadScene("Empty");
  Step();
  EXPECT_EQ(engine::GameObject::Find("AudioController"), carrier) << "it survives scene changes";
}

TEST_F(MusicTest, TracksFollowEachOtherInOrderAndWrap) {
  AudioController::PlayListMusic(List({A, B, C}, 0));
  EXPECT_EQ(Playing(), "B") << "with no repeats the very first start moves on";
  // B lasts 2 s, so it is still on at 1.95 s and has given way to C at 2.05 s. C ends near 2.5 s,
  // and A, one second long, near 3.5 s, where the order wraps to B.
  StepSeconds(1.95f);
  EXPECT_EQ(Playing(), "B");
  StepSeconds(0.1f);
  EXPECT_EQ(Playing(), "C");
  StepSeconds(0.5f);
  EXPECT_EQ(Playing(), "A");
  StepSeconds(1.f);
  EXPECT_EQ(Playing(), "B");
  // Tracks chain by new starts, so no start may ask the output to loop.
  for (const auto& played : output->played) EXPECT_FALSE(played.loop);
}

TEST_F(MusicTest, MusicChainsAlsoWhileTheGameIsFrozen) {
  engine::Time::timeScale(0.f);
  AudioController::PlayMusic(C);
  // C lasts 0.5 s, so starts at about 0, 0.5 and 1 s make the three expected below.
  StepSeconds(1.2f);
  EXPECT_EQ(Playing(), "C") << "a one-clip playlist repeats its clip";
  EXPECT_EQ(output->played.size(), 3u);
}

TEST_F(MusicTest, AnEqualPlaylistLeavesTheMusicUndisturbed) {
  AudioController::PlayListMusic(List({A, B}, 0));
  StepSeconds(1.f);
  // The same clips in another order with the same repeat count are an equal playlist. PlayMusic(B)
  // is a one-clip list whose clip is in the playing one, so it does not restart B either.
  AudioController::PlayListMusic(List({B, A}, 0));
  AudioController::PlayMusic(B);
  EXPECT_EQ(Playing(), "B");
  EXPECT_EQ(output->played.size(), 1u);

  AudioController::PlayListMusic(List({B, C}, 0));
  EXPECT_EQ(output->played.size(), 2u) << "equality is one-sided: C is not in the playing list";
}

TEST_F(MusicTest, AnotherPlaylistSwitchesAtOnceAndNoneStopsTheMusic) {
  AudioController::PlayListMusic(List({A, B}, 0));
  AudioController::PlayListMusic(List({C}, 0));
  EXPECT_EQ(Playing(), "C");
  // A null playlist is a valid request for silence, not an error.
  AudioController::PlayListMusic(nullptr);
  EXPECT_EQ(Playing(), "silence");
  StepSeconds(1.f);
  EXPECT_EQ(Playing(), "silence") << "no playlist, nothing chains";
  // The two starts are B from the first list and C from the second. The silent second adds none.
  EXPECT_EQ(output->played.size(), 2u);
}

TEST_F(MusicTest, ComingBackToAPlaylistResumesItsPositionAndRepeatCount) {
  struct Case {
    int repeats;
    std::vector<std::string> starts;
  };
  // With no repeats each return moves on: B, A, B. With two repeats A is kept for two starts and
  // the third moves to B. If nothing were remembered, the fresh copies would give the same first
  // track every time.
  const Case cases[] = {{0, {"B", "A", "B"}}, {2, {"A", "A", "B"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.repeats);
    // Reset clears what the controller remembers from the previous case, so the root, the clips
    // and the controller have to be set up again.
    engine::Reset();
    engine::Resources::SetRoot(Root());
    const AudioClipPtr a = engine::AudioClip::Load("A"), b = engine::AudioClip::Load("B");
    AudioController::Init();
    std::vector<std::string> starts;
    for (std::size_t i = 0; i < c.starts.size(); ++i) {
      // A fresh copy each time, as a scene entered again brings its own.
      AudioController::PlayListMusic(List({a, b}, c.repeats));
      starts.push_back(Playing());
      // Playing something else in between makes the next equal playlist a return. Without it the
      // controller would see the same music and leave it alone.
      AudioController::PlayListMusic(List({C}, 0));
    }
    EXPECT_EQ(starts, c.starts);
  }
}

TEST_F(MusicTest, ScenesWithEqualPlaylistsKeepTheMusicAcrossTheChange) {
  WriteFile("scenes/Menu.json", R"({"objects": [{"name": "Music", "components": [
      {"type": "ListMusic", "_data": {"_audioClips": ["A", "B"], "_countRepeatedBeforeNext": 0}}]}]})");
  WriteFile("scenes/Cafe.json", R"({"objects": [{"name": "Music", "components": [
      {"type": "ListMusic", "_data": {"_audioClips": ["B", "A"], "_countRepeatedBeforeNext": 0}}]}]})");
  WriteFile("scenes/Street.json", R"({"objects": [{"name": "Music", "components": [
      {"type": "ListMusic", "_data": {"_audioClips": ["C"]}}]}]})");
  engine::SceneManager::LoadScene("Menu");
  Step(2);  // loaded, then Start
  EXPECT_EQ(Playing(), "B");
  StepSeconds(1.f);
  // B has played about one of its two seconds here. The change of scene must neither stop it nor
  // begin it again.
  engine::SceneManager::LoadScene("Cafe");
  Step(2);
  EXPECT_EQ(Playing(), "B");
  StepSeconds(1.f);
  EXPECT_EQ(Playing(), "A") << "B ended on time: it was never restarted";
  // B and A are the two starts. A restart of B by the second scene would have made a third.
  EXPECT_EQ(output->played.size(), 2u);

  engine::SceneManager::LoadScene("Street");
  Step(2);
  EXPECT_EQ(Playing(), "C");
  engine::SceneManager::LoadScene("Menu");
  Step(2);
  EXPECT_EQ(Playing(), "B") << "the Menu playlist resumed after A and moved on at this start";
}

TEST_F(MusicTest, APlaylistFieldIsCopiedNotShared) {
  WriteFile("prefabs/Radio.json", R"({"name": "Radio", "components": [
      {"type": "ListMusic", "_data": {"_audioClips": ["A", "C"], "_countRepeatedBeforeNext": 1,
                                      "_current": 1}}]})");
  WriteFile("scenes/Room.json", R"({"objects": [{"prefab": "Radio", "name": "One"},
                                                {"prefab": "Radio", "name": "Two"},
                                                {"name": "Bad", "components": [
      {"type": "ListMusic", "_data": {"_audioClips": ["A"], "_loop": true}}]}]})");
  engine::SceneManager::LoadScene("Room");
  // A single step loads the scene but does not yet start the components, so _current still has its
  // authored value below.
  Step();
  auto* one = engine::GameObject::Find("One")->GetComponent<ListMusic>();
  auto* two = engine::GameObject::Find("Two")->GetComponent<ListMusic>();
  ASSERT_TRUE(one->_data && two->_data);
  // A playlist's position changes as it plays, so two objects from one prefab need a list each, or
  // playing one would move the other. The clips inside are still shared, as the comparison with A
  // and C shows.
  EXPECT_NE(one->_data, two->_data);
  EXPECT_EQ(one->_data->_audioClips, (std::vector<AudioClipPtr>{A, C}));
  EXPECT_EQ(one->_data->_countRepeatedBeforeNext, 1);
  EXPECT_EQ(one->_data->_current, 1);
  // An unknown field is logged, and the other objects in the scene still load.
  EXPECT_EQ(log.Count("ListMusic._data: unknown playlist field '_loop'"), 1);
}

}  // namespace
}  // namespace audio_test

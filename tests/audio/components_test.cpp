// The small scene components: sounds on buttons, toggles and particle cycles, the sound setting
// switch, and what a missing clip does to them.
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/AudioController.h"
#include "audio/PlaySoundOnClickButton.h"
#include "audio/PlaySoundOnClickToggle.h"
#include "audio/PlaySoundOnEmitParticlySystem.h"
#include "audio/SoundSettingToggle.h"
#include "audio_fixture.h"
#include "data/Game.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace audio_test {
namespace {

using engine::GameObject;
using engine::LogLevel;

// Drives the small sound components through the widgets they sit beside and counts what reaches
// the recording output. SetUp creates the controller and one short clip, and a test then adds a
// widget, adds the sound component and steps the engine so that the component can find its widget.
// From there a click, a toggle change or a particle cycle should lead to a start in the output,
// unless a delay, a missing clip or a missing widget prevents it.
class SoundComponentsTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    AudioController::Init();
    click = Clip("click", 0.1f);
  }
  // How many times `name` has been started.
  long Plays(const std::string& name) const {
    // Counts recorded starts, so a clip that has already ended still counts.
    return std::count_if(output->played.begin(), output->played.end(),
                         [&](const RecordingOutput::Played& p) { return p.clip == name; });
  }

  engine::AudioClipPtr click;
};

TEST_F(SoundComponentsTest, AButtonSoundsOnEveryClick) {
  GameObject* go = GameObject::Create("Play");
  auto* button = go->AddComponent<engine::Button>();
  go->AddComponent<PlaySoundOnClickButton>()->_sound = click;
  // The component looks for its Button at its first frame, so clicks before this step would find
  // no listener.
  Step();
  button->onClick.Invoke();
  button->onClick.Invoke();
  EXPECT_EQ(Plays("click"), 2);
  ASSERT_FALSE(output->played.empty());
  EXPECT_FLOAT_EQ(output->played.back().volume, 1.f);

  engine::Destroy(go->GetComponent<PlaySoundOnClickButton>());
  // The step lets the destruction take effect before the next click.
  Step();
  button->onClick.Invoke();
  EXPECT_EQ(Plays("click"), 2) << "a removed component leaves no listener behind";
}

TEST_F(SoundComponentsTest, AToggleSoundsOnChangesAfterItsDelay) {
  GameObject* go = GameObject::Create("Music");
  auto* toggle = go->AddComponent<engine::Toggle>();
  auto* sound = go->AddComponent<PlaySoundOnClickToggle>();
  sound->_sound = click;
  sound->_delayBeforeWork = 0.5f;
  // This change comes at 0 s and the next at 0.4 s, both inside the 0.5 s delay, so neither
  // sounds. Another 0.2 s brings the time to 0.6 s and changes are heard from then on.
  toggle->isOn(false);  // the window showing the stored value
  StepSeconds(0.4f);
  toggle->isOn(true);
  EXPECT_EQ(Plays("click"), 0);
  StepSeconds(0.2f);
  // The toggle was left on, so off and on again are two real changes and give two sounds.
  toggle->isOn(false);
  toggle->isOn(true);
  EXPECT_EQ(Plays("click"), 2) << "on and off both sound";
}

TEST_F(SoundComponentsTest, ATogglesDelayIsGameTimeAndStartsAgainAfterDeactivation) {
  GameObject* go = GameObject::Create("Music");
  auto* toggle = go->AddComponent<engine::Toggle>();
  auto* sound = go->AddComponent<PlaySoundOnClickToggle>();
  sound->_sound = click;
  sound->_delayBeforeWork = 0.5f;
  StepSeconds(0.3f);
  // Without a restart the two waits would add up to 0.6 s and pass the 0.5 s delay. Counted from
  // the activation, only 0.3 s has gone by.
  go->SetActive(false);
  go->SetActive(true);
  StepSeconds(0.3f);
  // Flipping the present value guarantees a change whatever state the toggle is in.
  toggle->isOn(!toggle->isOn());
  EXPECT_EQ(Plays("click"), 0) << "the wait began again with the activation";

  // The count stands at 0.3 s here and a frozen second adds nothing. The later 0.3 s of running
  // time brings it to 0.6 s, past the delay.
  engine::Time::timeScale(0.f);
  StepSeconds(1.f);
  toggle->isOn(!toggle->isOn());
  EXPECT_EQ(Plays("click"), 0) << "a frozen game does not count down the delay";
  engine::Time::timeScale(1.f);
  StepSeconds(0.3f);
  toggle->isOn(!toggle->isOn());
  EXPECT_EQ(Plays("click"), 1);
}

TEST_F(SoundComponentsTest, AParticleEffectSoundsOncePerCycle) {
  GameObject* go = GameObject::Create("Confetti");
  auto* particles = go->AddComponent<engine::ParticleSystem>();
  particles->duration = 1.f;
  particles->looping = true;
  go->AddComponent<PlaySoundOnEmitParticlySystem>()->_sound = click;
  particles->Play();
  // Ending halfway through the fourth cycle keeps the count clear of rounding at a cycle boundary.
  StepSeconds(3.5f);
  EXPECT_EQ(Plays("click"), 4) << "cycles starting at 0, 1, 2 and 3 seconds";

  particles->Stop();
  StepSeconds(3.f);
  EXPECT_EQ(Plays("click"), 4) << "a stopped effect is silent";
  particles->Play();
  // Playing again opens a new cycle at once, and half a second is too short for a second one, so
  // exactly one sound is added.
  StepSeconds(0.5f);
  EXPECT_EQ(Plays("click"), 5);
}

TEST_F(SoundComponentsTest, TheSettingToggleStandsForSoundOff) {
  struct Case {
    bool musicOn;
    bool toggleOn;
  };
  // The toggle shows the opposite of the stored setting: MusicOn true appears as an unticked
  // toggle, and false as a ticked one.
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.musicOn);
    Game::Player().MusicOn = c.musicOn;
    GameObject* go = GameObject::Create("SoundOff");
    auto* toggle = go->AddComponent<engine::Toggle>();
    // The setting and the Toggle must both be there before this line, because the component reads
    // them while it is being added. That is why the next check needs no step.
    go->AddComponent<SoundSettingToggle>();
    EXPECT_EQ(toggle->isOn(), c.toggleOn);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.f) << "showing the setting changes nothing";

    // In the first case the flip ticks the toggle, clears MusicOn and takes the volume from 1 to
    // 0. In the second it unticks it, sets MusicOn and leaves the volume at 1.
    toggle->isOn(!toggle->isOn());
    EXPECT_EQ(Game::Player().MusicOn, !c.musicOn);
    EXPECT_EQ(AudioController::isSoundOn(), !c.musicOn);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), c.musicOn ? 0.f : 1.f);
    // The object goes first and the sound is then switched back on, so the next case starts at
    // volume 1 as its first volume check expects.
    engine::Destroy(go);
    Step();
    AudioController::setSoundOn(true);
  }
  EXPECT_FALSE(engine::Prefs::HasKey(Game::PlayerDataKey)) << "the record is saved elsewhere";
}

TEST_F(SoundComponentsTest, AMissingClipInASceneIsOneErrorAndTheButtonGoesOnSilently) {
  WriteFile("scenes/Menu.json", R"({"objects": [{"name": "Shop", "components": [
      {"type": "Button"}, {"type": "PlaySoundOnClickButton", "_sound": "kazoo"}]}]})");
  engine::SceneManager::LoadScene("Menu");
  // The first step loads the scene and the second lets the component attach to its button.
  Step(2);
  auto* button = GameObject::Find("Shop")->GetComponent<engine::Button>();
  button->onClick.Invoke();
  button->onClick.Invoke();
  Step();

  const auto errors = log.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("/Shop: PlaySoundOnClickButton._sound: missing clip 'kazoo'"),
            std::string::npos)
      << errors[0];
  // The missing name is reported once, at loading, but the component still passes its null clip to
  // the controller on both clicks, which gives two warnings.
  EXPECT_EQ(log.Count("Try play null sound."), 2);
  EXPECT_TRUE(output->played.empty());
}

TEST_F(SoundComponentsTest, WithoutTheirWidgetTheComponentsSayWhatIsMissing) {
  GameObject* go = GameObject::Create("Bare");
  go->AddComponent<PlaySoundOnClickButton>();
  go->AddComponent<PlaySoundOnClickToggle>();
  go->AddComponent<PlaySoundOnEmitParticlySystem>();
  go->AddComponent<SoundSettingToggle>();  // looks when created; the others at their first frame
  Step();
  // The whole list is compared, so the order in which the components report is checked along with
  // the wording.
  EXPECT_EQ(log.Texts(LogLevel::Warning),
            (std::vector<std::string>{"SoundSettingToggle on '/Bare': no Toggle",
                                      "PlaySoundOnClickButton on '/Bare': no Button",
                                      "PlaySoundOnClickToggle on '/Bare': no Toggle",
                                      "PlaySoundOnEmitParticlySystem on '/Bare': no ParticleSystem"}));
}

}  // namespace
}  // namespace audio_test

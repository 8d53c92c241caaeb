/*
 * Runs the sound control against a fake output that records the clips it is told to start and ends
 * them only when a test says so. A test lowers a flag of the fake, steps the game and reads which
 * track the control chose next. The fixture puts the fake in place before a control is made and
 * takes it out afterwards. The two switches go through the preferences, which some tests reset to
 * see what was really saved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "support/TestEngine.h"
#include "ui/SoundControl.h"

namespace {

using tess::PlayType;
using tess::SoundControl;

// Plays "for ever" until the test ends a clip.
struct FakeOutput : SoundControl::Output {
  std::vector<std::string> tracks;
  std::vector<std::string> effects;
  bool music = false, effect = false;
  // -1 is no volume, so it shows when none has been set yet.
  float musicVolume = -1, effectVolume = -1;
  std::vector<std::string> broken;  // clips that fail to start
  bool PlayMusic(std::string_view clip) override {
    // Recorded before the outcome is known, so the list also holds clips that failed to start.
    tracks.emplace_back(clip);
    music = std::find(broken.begin(), broken.end(), clip) == broken.end();
    return music;
  }
  void StopMusic() override { music = false; }
  bool MusicPlaying() const override { return music; }
  void SetMusicVolume(float v) override { musicVolume = v; }
  bool PlayEffect(std::string_view clip) override {
    effects.emplace_back(clip);
    effect = true;
    return true;
  }
  void StopEffect() override { effect = false; }
  bool EffectPlaying() const override { return effect; }
  void SetEffectVolume(float v) override { effectVolume = v; }
};

class SoundControlTest : public testing::Test {
 protected:
  SoundControlTest() { SoundControl::UseOutputForTests(out); }
  ~SoundControlTest() override { SoundControl::UseOutputForTests(nullptr); }
  SoundControl& Make() {
    auto* object = engine::GameObject::Create("Sound");
    auto* sound = object->AddComponent<SoundControl>();
    // Filled after the component is added. The indexes the tests check are positions in this list.
    sound->MusicAssets = {"Sound/a", "Sound/b", "Sound/c"};
    sound->EffctAssets = {"Sound/click"};
    return *sound;
  }
  TestEngine game;
  // Shared with the control, so a test can change the flags while the control is using them.
  std::shared_ptr<FakeOutput> out = std::make_shared<FakeOutput>();
};

TEST_F(SoundControlTest, FirstRunStoresBothSwitchesOnAndWaitsForTheFirstTrack) {
  auto& sound = Make();
  EXPECT_EQ(SoundControl::Instance(), &sound);
  EXPECT_TRUE(sound.CanMusic());
  EXPECT_TRUE(sound.CanEffct());
  // The default of -1 tells a missing key from a stored 0 or 1.
  EXPECT_EQ(engine::Prefs::Instance().GetInt("Music", -1), 1);
  EXPECT_EQ(engine::Prefs::Instance().GetInt("Effct", -1), 1);
  EXPECT_FLOAT_EQ(out->musicVolume, 0.2f);
  EXPECT_FLOAT_EQ(out->effectVolume, 0.8f);
  game.StepFrames(3);
  EXPECT_TRUE(out->tracks.empty()) << "no track before OrderMusic";
  sound.OrderMusic();
  EXPECT_EQ(out->tracks, std::vector<std::string>{"Sound/a"});
}

TEST_F(SoundControlTest, SwitchesSurviveARestartThroughTheStore) {
  Make().SetMusic(false, true);
  SoundControl::Instance()->SetEffct(false, true);
  engine::Prefs::ResetInstance();  // what was saved is all that is left
  // The old control goes before a new one is made, so the switches can come back only from the
  // preferences.
  engine::GameObject::Destroy(&SoundControl::Instance()->gameObject());
  auto& again = Make();
  EXPECT_FALSE(again.CanMusic());
  EXPECT_FALSE(again.CanEffct());
  EXPECT_FLOAT_EQ(out->musicVolume, 0);
  EXPECT_FLOAT_EQ(out->effectVolume, 0);
  // With false the switch changes in memory only. The reset throws that away, and the 0 saved
  // earlier is read again.
  again.SetMusic(true, false);
  engine::Prefs::ResetInstance();
  EXPECT_EQ(engine::Prefs::Instance().GetInt("Music", -1), 0) << "no save asked, none made";
}

TEST_F(SoundControlTest, OrderWrapsAndAnEffectMovesTheMusicOn) {
  auto& sound = Make();
  sound.OrderMusic();
  out->music = false;  // track a ends
  game.Step();
  EXPECT_EQ(sound.MusicIndex(), 1);
  sound.PlayEffect("click");
  EXPECT_FALSE(out->music) << "the effect holds the music";
  game.StepFrames(3);
  EXPECT_EQ(sound.MusicIndex(), 1);
  // Index 1 was playing when the effect began. Its end starts index 2 rather than index 1 again.
  out->effect = false;  // the effect ends
  game.StepFrames(2);
  EXPECT_EQ(sound.MusicIndex(), 2);
  out->music = false;
  game.Step();
  // After index 2 the order goes back to 0, so the first track appears twice.
  EXPECT_EQ(out->tracks, (std::vector<std::string>{"Sound/a", "Sound/b", "Sound/c", "Sound/a"}));
  EXPECT_EQ(out->effects, std::vector<std::string>{"Sound/click"});
}

TEST_F(SoundControlTest, ATrackThatCannotStartIsPassedOverInOrder) {
  auto& sound = Make();
  out->broken = {"Sound/b"};
  sound.OrderMusic();
  out->music = false;  // track a ends
  game.Step();
  // The single step tries b, which fails, and goes straight on to c, so no frame is spent on the
  // broken track.
  EXPECT_EQ(out->tracks, (std::vector<std::string>{"Sound/a", "Sound/b", "Sound/c"}));
  EXPECT_TRUE(out->music) << "the music goes on with the next track";
  out->music = false;
  game.Step();
  EXPECT_EQ(out->tracks.back(), "Sound/a");
}

TEST_F(SoundControlTest, MissingEffectStillHoldsTheMusicForAFrame) {
  auto& sound = Make();
  sound.OrderMusic();
  sound.PlayEffect("nothing");
  EXPECT_TRUE(out->effects.empty());
  // The name is not in EffctAssets, so the output is never asked to play it. The music is still
  // interrupted and goes on with the next track.
  game.StepFrames(2);
  EXPECT_EQ(sound.MusicIndex(), 1);
}

TEST_F(SoundControlTest, MusicOffStopsAndOnResumesInTheCurrentMode) {
  auto& sound = Make();
  sound.RepeatMusic();
  EXPECT_EQ(sound.MusicIndex(), 0) << "-1 repeats the first track";
  sound.SetMusic(false, true);
  EXPECT_FALSE(out->music);
  game.StepFrames(3);
  EXPECT_EQ(out->tracks.size(), 1u) << "nothing starts while off";
  // The mode is kept while the music is off, so Repeat starts the same track anew instead of
  // moving to the next.
  sound.SetMusic(true, true);
  EXPECT_FLOAT_EQ(out->musicVolume, 0.2f);
  EXPECT_EQ(out->tracks, (std::vector<std::string>{"Sound/a", "Sound/a"}));
  sound.PlayMusic("c");
  EXPECT_EQ(sound.Type(), PlayType::Repeat);
  EXPECT_EQ(out->tracks.back(), "Sound/c");
  sound.RandomMusic();
  // The pick is random, so only its range, 0 to 2, can be checked.
  EXPECT_GE(sound.MusicIndex(), 0);
  EXPECT_LT(sound.MusicIndex(), 3);
}

TEST_F(SoundControlTest, WithoutTracksNothingPlays) {
  auto& sound = Make();
  // Emptied after Make, so each of the three modes meets an empty list. None of them may then
  // change the index from -1 or the type from None.
  sound.MusicAssets.clear();
  sound.OrderMusic();
  sound.RepeatMusic();
  sound.RandomMusic();
  EXPECT_EQ(sound.MusicIndex(), -1);
  EXPECT_EQ(sound.Type(), PlayType::None);
  EXPECT_TRUE(out->tracks.empty());
}

// A track that cannot start (no device, no file) is not retried every frame.
TEST_F(SoundControlTest, ATrackThatFailsIsNotRetriedEachFrame) {
  struct Failing : FakeOutput {
    // The music flag stays false, which looks like a track that has just ended and would tempt the
    // control to try again on each frame.
    bool PlayMusic(std::string_view clip) override {
      tracks.emplace_back(clip);
      return false;
    }
  };
  auto failing = std::make_shared<Failing>();
  // Replaces the fixture's output before the control is made, so no attempt reaches the other
  // fake.
  SoundControl::UseOutputForTests(failing);
  auto& sound = Make();
  sound.OrderMusic();
  game.StepFrames(5);
  EXPECT_EQ(failing->tracks, (std::vector<std::string>{"Sound/a", "Sound/b", "Sound/c"})) << "one pass, then quiet";
  // The pass tries each of the three tracks once and wraps round, which leaves the index at 0; the
  // five frames add no further attempt.
  EXPECT_EQ(sound.MusicIndex(), 0);
}

}  // namespace

/*
 * Plays effects and music through the Sound functions and checks what they report while playing,
 * after a stop, at a track's natural end and for a clip that does not exist. The finish callback
 * is awaited by alternating real sleeps with game steps.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <thread>

#include "engine/sdl/Audio.h"
#include "engine/ui/Sound.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace {

using engine::ui::Sound;

struct SoundTest : ::testing::Test {
  // Headless: SDL's dummy audio device plays in real time with no sound card.
  SoundTest() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
  TestEngine game;
  // This body runs before the members are destroyed, so audio is reset while game still exists.
  ~SoundTest() override { engine::sdl::Audio::ResetForTests(); }
};

TEST_F(SoundTest, EffectsAndMusicPlayByClipNameWithTheirVolumes) {
  if (!engine::sdl::Audio::Instance().Ready()) GTEST_SKIP() << "no audio device";
  Sound::SetEffectVolume(0.8f);
  EXPECT_TRUE(Sound::PlayEffect("Sound/click"));
  EXPECT_TRUE(Sound::IsEffectPlaying());
  EXPECT_FLOAT_EQ(Sound::EffectVolume(), 0.8f);
  Sound::StopEffect();
  EXPECT_FALSE(Sound::IsEffectPlaying());

  int ended = 0;
  Sound::OnMusicFinished([&] { ++ended; });
  ASSERT_TRUE(Sound::PlayMusic("Sound/pop"));  // a short clip as a track
  EXPECT_TRUE(Sound::IsMusicPlaying());
  // Waits at least 2 seconds in all (100 sleeps of 20 ms) before giving up, and leaves early once
  // the callback has run.
  for (int i = 0; i < 100 && ended == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    game.Step();
  }
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(Sound::IsMusicPlaying());
  // A stop is not an end.
  ASSERT_TRUE(Sound::PlayMusic("Sound/music_1"));
  Sound::StopMusic();
  game.Step();
  EXPECT_EQ(ended, 1);
}

TEST_F(SoundTest, MissingClipPlaysNothingAndIsLoggedOnce) {
  LogCapture log;
  EXPECT_FALSE(Sound::PlayEffect("Sound/no_such_clip"));
  EXPECT_FALSE(Sound::PlayEffect("Sound/no_such_clip"));
  EXPECT_EQ(log.Count("Sound/no_such_clip"), 1u);
  EXPECT_EQ(Sound::ClipName("Sound/bgm/first"), "first");
}

}  // namespace

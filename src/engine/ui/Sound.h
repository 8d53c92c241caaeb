#pragma once
// Sound by clip name: "Sound/click" is assets/Sound/click.ogg, .wav or .mp3. One music channel
// (a track at a time, with a notice when it ends by itself) and one effect channel, each with its
// own volume. A clip that is not there plays nothing and is logged once.

#include <functional>
#include <string>
#include <string_view>

namespace engine::ui {

class Sound {
 public:
  static bool PlayMusic(std::string_view clip, bool loop = false);
  static void StopMusic();
  static bool IsMusicPlaying();
  static void SetMusicVolume(float volume);
  static float MusicVolume();
  // Called in the frame loop after a track ended by itself (not when stopped).
  static void OnMusicFinished(std::function<void()> listener);

  static bool PlayEffect(std::string_view clip);
  static void StopEffect();
  static bool IsEffectPlaying();
  static void SetEffectVolume(float volume);
  static float EffectVolume();

  // The last part of a clip path, which is how the game's lists find clips ("Sound/click" is
  // "click").
  static std::string ClipName(std::string_view clip);
};

}  // namespace engine::ui

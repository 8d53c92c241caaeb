#pragma once
// Sound through SDL_mixer: one music channel and one effect channel, clips read from files and
// kept, a volume per channel, and a notice when a music track ends. Without an audio device every
// call still answers (nothing plays, nothing is "playing").

#include <functional>
#include <memory>
#include <string>

namespace engine::sdl {

class Audio {
 public:
  static Audio& Instance();
  static void ResetForTests();

  Audio();
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  bool Ready() const;

  // Music: one track at a time, played once (loops = 0) or looped for ever (loops < 0).
  bool PlayMusic(const std::string& file, int loops = 0);
  void StopMusic();
  bool MusicPlaying() const;
  void SetMusicVolume(float volume);  // 0..1
  float MusicVolume() const;
  // Called from the frame loop (never from the audio thread) once a track has ended by itself.
  void OnMusicFinished(std::function<void()> listener);
  void Poll();
  // Polls the instance when there is one, without opening the audio device for it.
  static void PollIfOpen();

  bool PlayEffect(const std::string& file);
  void StopEffect();
  bool EffectPlaying() const;
  void SetEffectVolume(float volume);
  float EffectVolume() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl

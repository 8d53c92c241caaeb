#pragma once
// Background music and sound effects of scene "main", and the player's two sound switches, kept
// in the settings store as "Music" and "Effct" (1 on, 0 off; absent means on and is written).
// An effect holds the music for its length; the music then moves on by its play mode.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldList.h"

namespace tess {

enum class PlayType : int { None = 0, Order = 1, Repeat = 2, Random = 3 };

class SoundControl : public engine::Component {
 public:
  // Where the sound goes: the engine's two channels, or a stand-in in tests.
  class Output {
   public:
    virtual ~Output() = default;
    virtual bool PlayMusic(std::string_view clip) = 0;
    virtual void StopMusic() = 0;
    virtual bool MusicPlaying() const = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool PlayEffect(std::string_view clip) = 0;
    virtual void StopEffect() = 0;
    virtual bool EffectPlaying() const = 0;
    virtual void SetEffectVolume(float volume) = 0;
  };

  static constexpr std::string_view EffctKey = "Effct";
  static constexpr std::string_view MusicKey = "Music";
  static constexpr float kMusicVolume = 0.2f;
  static constexpr float kEffctVolume = 0.8f;

  static SoundControl* Instance() { return _instance; }
  // Every later SoundControl sends its sound here (nullptr: back to the engine's channels).
  static void UseOutputForTests(std::shared_ptr<Output> output);

  std::vector<std::string> EffctAssets;  // effect clips, found by clip name
  std::vector<std::string> MusicAssets;  // track clips in play order

  bool CanMusic() const { return _can_music; }
  bool CanEffct() const { return _can_effct; }
  void SetMusic(bool play, bool save);
  void SetEffct(bool play, bool save);

  void OrderMusic();
  void RepeatMusic();
  void RandomMusic();
  void PlayMusic();
  void PlayMusic(std::string_view name);
  void PlayEffect(std::string_view name);

  int MusicIndex() const { return _music_index; }
  PlayType Type() const { return _play_type; }
  float MusicVolume() const { return _music_volume; }
  float EffctVolume() const { return _effct_volume; }

  static void Fields(engine::FieldList<SoundControl>& f);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  int GetMusicIndex(std::string_view name) const;
  const std::string* GetEffctAudio(std::string_view name) const;
  void PlayTrack();

  static SoundControl* _instance;
  std::shared_ptr<Output> _out;
  bool _can_music = false;
  bool _can_effct = false;
  bool _effct_flag = false;
  int _music_index = -1;
  PlayType _play_type = PlayType::None;
  float _music_volume = 0;
  float _effct_volume = 0;
  // A track that could not start is not retried every frame; the next explicit call tries again.
  bool _music_live = false;
};

}  // namespace tess

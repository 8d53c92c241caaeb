/*
 * Plays music and effects through a replaceable output and applies the two stored switches. Awake
 * chooses the output first, because setting the switches already writes to it. The music calls
 * settle mode and index and end in PlayTrack, which records in _music_live whether the track
 * started. Update polls the output and uses that flag to tell a finished track from one that never
 * began.
 */
#include "ui/SoundControl.h"

#include "engine/ComponentRegistry.h"
#include "engine/Prefs.h"
#include "engine/ui/Sound.h"
#include "foundation/CommonTool.h"

namespace tess {

ENGINE_COMPONENT(SoundControl);

SoundControl* SoundControl::_instance = nullptr;

namespace {

class EngineOutput final : public SoundControl::Output {
 public:
  using Sound = engine::ui::Sound;
  bool PlayMusic(std::string_view clip) override { return Sound::PlayMusic(clip); }
  void StopMusic() override { Sound::StopMusic(); }
  bool MusicPlaying() const override { return Sound::IsMusicPlaying(); }
  void SetMusicVolume(float volume) override { Sound::SetMusicVolume(volume); }
  bool PlayEffect(std::string_view clip) override { return Sound::PlayEffect(clip); }
  void StopEffect() override { Sound::StopEffect(); }
  bool EffectPlaying() const override { return Sound::IsEffectPlaying(); }
  void SetEffectVolume(float volume) override { Sound::SetEffectVolume(volume); }
};

// A static inside the function is built on first use, so it does not depend on the order in which
// globals are set up.
std::shared_ptr<SoundControl::Output>& TestOutput() {
  static std::shared_ptr<SoundControl::Output> output;
  return output;
}

void StoreSwitch(std::string_view key, bool on) {
  auto& prefs = engine::Prefs::Instance();
  prefs.SetInt(key, on ? 1 : 0);
  prefs.Save();
}

}  // namespace

void SoundControl::UseOutputForTests(std::shared_ptr<Output> output) { TestOutput() = std::move(output); }

void SoundControl::Fields(engine::FieldList<SoundControl>& f) {
  f.Add("EffctAssets", &SoundControl::EffctAssets);
  f.Add("MusicAssets", &SoundControl::MusicAssets);
}

void SoundControl::Awake() {
  _instance = this;
  // With the mode at None, PlayMusic() does nothing, so SetMusic below sets the volume without
  // starting a track.
  _can_music = _can_effct = _effct_flag = _music_live = false;
  _music_index = -1;
  _play_type = PlayType::None;
  _out = TestOutput() ? TestOutput() : std::make_shared<EngineOutput>();
  const auto& prefs = engine::Prefs::Instance();
  if (prefs.HasKey(EffctKey)) {
    // A stored value other than 1 counts as off. Nothing is written back, since the value came
    // from the store.
    SetEffct(prefs.GetInt(EffctKey) == 1, false);
  } else {
    SetEffct(true, true);
  }
  if (prefs.HasKey(MusicKey)) {
    SetMusic(prefs.GetInt(MusicKey) == 1, false);
  } else {
    SetMusic(true, true);
  }
}

void SoundControl::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void SoundControl::Update() {
  // While an effect holds the music, nothing else happens. The frame that finds the effect over
  // only clears the flag; the music moves on in the next one.
  if (_effct_flag) {
    if (!_out->EffectPlaying()) _effct_flag = false;
    return;
  }
  // Switching music off leaves _music_live as it was, so the volume test is what keeps a silenced
  // track from starting again here.
  if (_music_volume != 0 && _music_live && !_out->MusicPlaying()) PlayMusic();
}

void SoundControl::SetMusic(bool play, bool save) {
  _can_music = play;
  if (play) {
    _music_volume = kMusicVolume;
    _out->SetMusicVolume(_music_volume);
    // This goes by the play mode: Order moves to the next track, Repeat starts the same one again,
    // Random draws anew.
    PlayMusic();
  } else {
    _music_volume = 0;
    _out->SetMusicVolume(0);
    _out->StopMusic();
  }
  if (save) StoreSwitch(MusicKey, play);
}

void SoundControl::SetEffct(bool play, bool save) {
  _can_effct = play;
  _effct_volume = play ? kEffctVolume : 0;
  _out->SetEffectVolume(_effct_volume);
  if (!play) _out->StopEffect();
  if (save) StoreSwitch(EffctKey, play);
}

void SoundControl::OrderMusic() {
  if (MusicAssets.empty()) return;
  const int count = static_cast<int>(MusicAssets.size());
  _play_type = PlayType::Order;
  // A track that cannot start is passed over, so one bad file does not silence the list.
  int first = -1;
  // Each track gets one try. With three tracks and the index at 0, the tries are 1, 2, 0; if all
  // fail, the index ends at 1.
  for (int tried = 0; tried < count; ++tried) {
    _music_index = _music_index < 0 || _music_index + 1 >= count ? 0 : _music_index + 1;
    if (first < 0) first = _music_index;
    PlayTrack();
    if (_music_live) return;
  }
  // None could start (no sound device): the list stays where this call put it.
  _music_index = first;
}

void SoundControl::RepeatMusic() {
  if (MusicAssets.empty()) return;
  // A valid index is kept, which lets PlayMusic(name) choose the track and then call this.
  if (_music_index < 0 || _music_index >= static_cast<int>(MusicAssets.size())) _music_index = 0;
  _play_type = PlayType::Repeat;
  PlayTrack();
}

void SoundControl::RandomMusic() {
  if (MusicAssets.empty()) return;
  _music_index = CommonTool::Random(0, static_cast<int>(MusicAssets.size()));
  _play_type = PlayType::Random;
  PlayTrack();
}

void SoundControl::PlayMusic() {
  switch (_play_type) {
    case PlayType::Order: OrderMusic(); break;
    case PlayType::Repeat: RepeatMusic(); break;
    case PlayType::Random: RandomMusic(); break;
    case PlayType::None: break;
  }
}

void SoundControl::PlayMusic(std::string_view name) {
  const int index = GetMusicIndex(name);
  if (index < 0) return;
  _music_index = index;
  RepeatMusic();
}

void SoundControl::PlayEffect(std::string_view name) {
  // Without this flag Update would take the stopped music for a finished track and start another
  // over the effect.
  _effct_flag = true;
  _out->StopMusic();
  if (const std::string* clip = GetEffctAudio(name)) _out->PlayEffect(*clip);
}

int SoundControl::GetMusicIndex(std::string_view name) const {
  for (std::size_t i = 0; i < MusicAssets.size(); ++i) {
    if (engine::ui::Sound::ClipName(MusicAssets[i]) == name) return static_cast<int>(i);
  }
  return -1;
}

// The pointer leads into EffctAssets and holds only while that list is unchanged.
const std::string* SoundControl::GetEffctAudio(std::string_view name) const {
  for (const auto& clip : EffctAssets) {
    if (engine::ui::Sound::ClipName(clip) == name) return &clip;
  }
  return nullptr;
}

// The index is not checked here: callers must have a non-empty list and an index within it.
void SoundControl::PlayTrack() {
  const auto& track = MusicAssets[static_cast<std::size_t>(_music_index)];
  _music_live = _out->PlayMusic(track);
}

}  // namespace tess

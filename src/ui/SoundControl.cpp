#include "ui/SoundControl.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/sdl/Audio.h"
#include "engine/ui/Sound.h"

namespace tess {

ENGINE_COMPONENT(SoundControl);

SoundControl* SoundControl::_instance = nullptr;

void SoundControl::Fields(engine::FieldList<SoundControl>& f) {
  f.Add("MusicAssets", &SoundControl::MusicAssets);
}

void SoundControl::Awake() {
  _instance = this;
  _music_index = -1;
  _play_type = PlayType::None;
}

void SoundControl::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void SoundControl::OrderMusic() {
  if (MusicAssets.empty()) return;
  const int count = static_cast<int>(MusicAssets.size());
  _music_index = _music_index < 0 || _music_index + 1 >= count ? 0 : _music_index + 1;
  _play_type = PlayType::Order;
  const auto& track = MusicAssets[static_cast<std::size_t>(_music_index)];
  const auto file = engine::Resources::FindFile(track, {".ogg", ".wav", ".mp3"});
  if (!file) {
    engine::Log::Error("music track " + track + " is missing");
    return;
  }
  engine::sdl::Audio::Instance().PlayMusic(file->string());
}

void SoundControl::PlayEffect(const std::string& name) {
  if (!name.empty()) engine::ui::Sound::PlayEffect("Sound/" + name);
}

}  // namespace tess

/*
 * Resolves clip names to sound files and passes them to the single sdl::Audio instance, which
 * holds all playback state and both volumes. Music and effects share FileOf for the lookup and
 * differ in what a missing clip does: PlayMusic stops the current track, while PlayEffect leaves
 * its channel alone. The remaining calls forward straight to the audio instance.
 */
#include "engine/ui/Sound.h"


#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/sdl/Audio.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {
// An empty result means no file was found under the three extensions; both Play methods test for
// it before touching a channel.
std::string FileOf(std::string_view clip) {
  const auto file = Resources::FindFile(clip, {".ogg", ".wav", ".mp3"});
  if (file) return file->string();
  // emplace reports true only on the first insertion, so a clip asked for again and again is
  // logged once.
  if (UiSystem::Get().missing_sounds.emplace(clip).second) Log::Warning("sound missing: " + std::string(clip));
  return {};
}
}  // namespace

bool Sound::PlayMusic(std::string_view clip, bool loop) {
  const std::string file = FileOf(clip);
  if (file.empty()) {
    sdl::Audio::Instance().StopMusic();
    return false;
  }
  return sdl::Audio::Instance().PlayMusic(file, loop ? -1 : 0);
}

void Sound::StopMusic() { sdl::Audio::Instance().StopMusic(); }
bool Sound::IsMusicPlaying() { return sdl::Audio::Instance().MusicPlaying(); }
void Sound::SetMusicVolume(float volume) { sdl::Audio::Instance().SetMusicVolume(volume); }
float Sound::MusicVolume() { return sdl::Audio::Instance().MusicVolume(); }
void Sound::OnMusicFinished(std::function<void()> listener) {
  sdl::Audio::Instance().OnMusicFinished(std::move(listener));
}

bool Sound::PlayEffect(std::string_view clip) {
  const std::string file = FileOf(clip);
  return !file.empty() && sdl::Audio::Instance().PlayEffect(file);
}

void Sound::StopEffect() { sdl::Audio::Instance().StopEffect(); }
bool Sound::IsEffectPlaying() { return sdl::Audio::Instance().EffectPlaying(); }
void Sound::SetEffectVolume(float volume) { sdl::Audio::Instance().SetEffectVolume(volume); }
float Sound::EffectVolume() { return sdl::Audio::Instance().EffectVolume(); }

// "Sound/ui/click" gives "click"; a name without a slash comes back whole.
std::string Sound::ClipName(std::string_view clip) {
  const auto slash = clip.rfind('/');
  return std::string(slash == std::string_view::npos ? clip : clip.substr(slash + 1));
}

}  // namespace engine::ui

/*
 * Plays one music track and one sound effect at a time through SDL_mixer. The shared instance
 * opens the device on first use; if that fails, ready stays false and play calls return false,
 * while volumes and the listener are still stored. The end of a track travels from the mixer's
 * hook through an atomic flag to Poll, which runs the listener on the polling thread.
 */
#include "engine/sdl/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <unordered_map>

#include "engine/Log.h"

namespace engine::sdl {

namespace {
constexpr int kEffectChannel = 0;

// SDL_mixer calls the music hook on its own thread; the frame loop picks the flag up.
std::atomic<bool> g_music_finished{false};
void MusicFinishedHook() { g_music_finished = true; }

struct ChunkFree {
  void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
struct MusicFree {
  void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
};

// Holds the instance without creating it, which lets PollIfOpen look without opening the device.
std::unique_ptr<Audio>& Slot() {
  static std::unique_ptr<Audio> audio;
  return audio;
}

// With MIX_MAX_VOLUME at 128, 0.5 gives 64; values outside 0 to 1 are clamped.
int ToMixVolume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

struct Audio::Impl {
  bool ready = false;
  std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> chunks;
  std::unique_ptr<Mix_Music, MusicFree> music;
  std::function<void()> finished;
  float music_volume = 1, effect_volume = 1;
};

Audio& Audio::Instance() {
  if (!Slot()) Slot() = std::make_unique<Audio>();
  return *Slot();
}

void Audio::ResetForTests() { Slot().reset(); }

Audio::Audio() : impl_(std::make_unique<Impl>()) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("no audio: ") + SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("no audio device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(2);
  // Keeps channel 0 out of the mixer's own choice of a free channel.
  Mix_ReserveChannels(1);
  Mix_HookMusicFinished(&MusicFinishedHook);
  impl_->ready = true;
  g_music_finished = false;
}

Audio::~Audio() {
  if (!impl_->ready) return;
  // The hook goes first, because halting the music would call it. Music and chunks must be freed
  // before the mixer closes.
  Mix_HookMusicFinished(nullptr);
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  impl_->music.reset();
  impl_->chunks.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::Ready() const { return impl_->ready; }

bool Audio::PlayMusic(const std::string& file, int loops) {
  if (!impl_->ready) return false;
  Mix_HaltMusic();
  // Cleared after the halt, whose hook call would otherwise be reported as the end of the new
  // track.
  g_music_finished = false;
  impl_->music.reset(Mix_LoadMUS(file.c_str()));
  if (!impl_->music) {
    Log::Warning("music not readable: " + file + " (" + Mix_GetError() + ")");
    return false;
  }
  Mix_VolumeMusic(ToMixVolume(impl_->music_volume));
  // The mixer counts plays, not repeats: loops 0 becomes 1 play, 2 becomes 3, and a negative value
  // plays without end.
  return Mix_PlayMusic(impl_->music.get(), loops < 0 ? -1 : loops + 1) == 0;
}

void Audio::StopMusic() {
  if (!impl_->ready) return;
  Mix_HaltMusic();
  g_music_finished = false;  // a stop is not an end
}

bool Audio::MusicPlaying() const { return impl_->ready && Mix_PlayingMusic() != 0; }

void Audio::SetMusicVolume(float volume) {
  impl_->music_volume = volume;
  if (impl_->ready) Mix_VolumeMusic(ToMixVolume(volume));
}

float Audio::MusicVolume() const { return impl_->music_volume; }

void Audio::OnMusicFinished(std::function<void()> listener) {
  impl_->finished = std::move(listener);
}

void Audio::Poll() {
  // The flag is taken before the listener is tested, so a track end with no listener is dropped,
  // not saved for a later one.
  if (g_music_finished.exchange(false) && impl_->finished) impl_->finished();
}

void Audio::PollIfOpen() {
  if (Slot()) Slot()->Poll();
}

bool Audio::PlayEffect(const std::string& file) {
  if (!impl_->ready) return false;
  auto it = impl_->chunks.find(file);
  if (it == impl_->chunks.end()) {
    std::unique_ptr<Mix_Chunk, ChunkFree> chunk(Mix_LoadWAV(file.c_str()));
    if (!chunk) {
      Log::Warning("sound not readable: " + file + " (" + Mix_GetError() + ")");
      return false;
    }
    // Chunks stay cached until the destructor, so replaying a file skips the disk; a failed load
    // is not cached and is tried again.
    it = impl_->chunks.emplace(file, std::move(chunk)).first;
  }
  Mix_Volume(kEffectChannel, ToMixVolume(impl_->effect_volume));
  // The fixed channel means a new effect cuts off the one still playing.
  return Mix_PlayChannel(kEffectChannel, it->second.get(), 0) >= 0;
}

void Audio::StopEffect() {
  if (impl_->ready) Mix_HaltChannel(kEffectChannel);
}

bool Audio::EffectPlaying() const { return impl_->ready && Mix_Playing(kEffectChannel) != 0; }

void Audio::SetEffectVolume(float volume) {
  impl_->effect_volume = volume;
  if (impl_->ready) Mix_Volume(kEffectChannel, ToMixVolume(volume));
}

float Audio::EffectVolume() const { return impl_->effect_volume; }

}  // namespace engine::sdl

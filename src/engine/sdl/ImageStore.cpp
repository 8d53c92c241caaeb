/*
 * Keeps SDL surfaces in a table by id, with a second table from path to id so that a file is
 * decoded once. Loaded and painted images share one pixel format and blend mode, so users need not
 * tell them apart. Whoever writes into a surface must call Touch afterwards, because the version
 * number is how renderers notice new pixels.
 */
#include "engine/sdl/ImageStore.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Log.h"

namespace engine::sdl {

namespace {
struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// file is empty for images made by Create, which have no entry in by_file.
struct Entry {
  SurfacePtr surface;
  int version = 0;
  std::string file;
};

std::unique_ptr<ImageStore>& Slot() {
  static std::unique_ptr<ImageStore> store;
  return store;
}
}  // namespace

struct ImageStore::Impl {
  std::unordered_map<int, Entry> images;
  std::unordered_map<std::string, int> by_file;
  std::unordered_set<std::string> failed;
  // Ids start at 1, leaving 0 free to mean "no image", and a released id is not handed out again
  // by the same store.
  int next_id = 1;
  bool img_ready = false;

  int Add(SurfacePtr surface, std::string file) {
    const int id = next_id++;
    images[id] = Entry{std::move(surface), 0, std::move(file)};
    return id;
  }
};

ImageStore& ImageStore::Instance() {
  if (!Slot()) Slot() = std::make_unique<ImageStore>();
  return *Slot();
}

void ImageStore::ResetForTests() { Slot().reset(); }

ImageStore::ImageStore() : impl_(std::make_unique<Impl>()) {}

ImageStore::~ImageStore() {
  if (impl_->img_ready) IMG_Quit();
}

int ImageStore::Load(const std::string& file) {
  if (auto it = impl_->by_file.find(file); it != impl_->by_file.end()) return it->second;
  if (impl_->failed.count(file)) return 0;
  if (!impl_->img_ready) {
    IMG_Init(IMG_INIT_PNG);
    impl_->img_ready = true;
  }
  SurfacePtr loaded(IMG_Load(file.c_str()));
  SurfacePtr rgba;
  // ARGB8888 is also the renderer's texture format, so pixels upload without conversion. A failed
  // read and a failed conversion both leave rgba empty.
  if (loaded) rgba.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!rgba) {
    Log::Warning("image not readable: " + file + " (" + SDL_GetError() + ")");
    // Remembering the failure avoids a disk read and a log line at each later request; a file that
    // appears afterwards is not noticed by this store.
    impl_->failed.insert(file);
    return 0;
  }
  SDL_SetSurfaceBlendMode(rgba.get(), SDL_BLENDMODE_BLEND);
  const int id = impl_->Add(std::move(rgba), file);
  impl_->by_file[file] = id;
  return id;
}

int ImageStore::Create(int w, int h) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!s) {
    Log::Error(std::string("cannot create an image: ") + SDL_GetError());
    return 0;
  }
  SDL_FillRect(s.get(), nullptr, 0);
  SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_BLEND);
  return impl_->Add(std::move(s), {});
}

void ImageStore::Release(int id) {
  auto it = impl_->images.find(id);
  if (it == impl_->images.end()) return;
  // The path is forgotten first, while the entry still holds the string. A later Load reads the
  // file again under a new id.
  if (!it->second.file.empty()) impl_->by_file.erase(it->second.file);
  impl_->images.erase(it);
}

ImageSize ImageStore::Size(int id) const {
  const SDL_Surface* s = Surface(id);
  return s ? ImageSize{s->w, s->h} : ImageSize{};
}

int ImageStore::Version(int id) const {
  auto it = impl_->images.find(id);
  return it == impl_->images.end() ? -1 : it->second.version;
}

// An unknown id is ignored.
void ImageStore::Touch(int id) {
  if (auto it = impl_->images.find(id); it != impl_->images.end()) ++it->second.version;
}

// The store keeps ownership; the pointer is valid until the image is released or the store goes
// away.
SDL_Surface* ImageStore::Surface(int id) const {
  auto it = impl_->images.find(id);
  return it == impl_->images.end() ? nullptr : it->second.surface.get();
}

}  // namespace engine::sdl

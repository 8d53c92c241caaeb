/*
 * Carries pictures between memory, PNG or JPEG data and the engine's image store, with SDL
 * surfaces as the common form in between. Saving wraps the image's own pixels in a surface without
 * copying them, while reading converts whatever surface arrives to RGBA and copies it out. Saving
 * reports failure by throwing; reading answers with nullopt and storing with 0.
 */
#include "platform/ImageFile.h"

#include "engine/sdl/ImageStore.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace platform {

namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

void EnsureCodecs() {
  static std::once_flag once;
  // Runs once per process even when several threads arrive together; later calls return at once.
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// A surface that borrows the image's pixels; it must not outlive the image.
SurfacePtr Wrap(const Image& image) {
  // SDL takes the buffer's size on trust, so a buffer shorter than pitch times height would be
  // read past its end.
  if (!image.Valid()) throw std::runtime_error("image is empty or its pixels do not fit its size");
  const bool rgb = image.format == PixelFormat::Rgb24;
  // SDL wants a writable pointer, hence the const_cast; freeing such a surface leaves the borrowed
  // pixels alone.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height, rgb ? 24 : 32,
      static_cast<int>(image.Pitch()), rgb ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32));
  if (!surface) throw std::runtime_error(std::string("image surface: ") + SDL_GetError());
  return surface;
}

}  // namespace

void ImageFile::SavePng(const std::string& path, const Image& image) {
  EnsureCodecs();
  const SurfacePtr surface = Wrap(image);
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error("PNG " + path + ": " + SDL_GetError());
  }
}

void ImageFile::SaveJpg(const std::string& path, const Image& image, int quality) {
  EnsureCodecs();
  const SurfacePtr surface = Wrap(image);
  if (IMG_SaveJPG(surface.get(), path.c_str(), quality) != 0) {
    throw std::runtime_error("JPEG " + path + ": " + SDL_GetError());
  }
}

namespace {

// Borrows the source and never frees it, so Load can pass a surface it owns and FromStore one that
// the store owns.
std::optional<Image> ToImage(SDL_Surface* source) {
  if (!source) return std::nullopt;
  const SurfacePtr rgba(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  Image image = Image::Blank(rgba->w, rgba->h, PixelFormat::Rgba32);
  const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) {
    // Copied row by row because an SDL pitch may include padding at the row's end, while Image
    // rows are tightly packed.
    std::memcpy(image.pixels.data() + static_cast<std::size_t>(y) * image.Pitch(),
                src + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch),
                image.Pitch());
  }
  return image;
}

}  // namespace

std::optional<Image> ImageFile::Load(const std::string& path) {
  EnsureCodecs();
  const SurfacePtr loaded(IMG_Load(path.c_str()));
  return ToImage(loaded.get());
}

std::optional<Image> ImageFile::Decode(std::string_view bytes) {
  // SDL takes the length as an int, so a larger size would be cut short or turn negative in the
  // cast below.
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
  EnsureCodecs();
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) return std::nullopt;
  // The 1 makes SDL_image close the source itself, whether or not the picture loads.
  const SurfacePtr loaded(IMG_Load_RW(source, 1));
  return ToImage(loaded.get());
}

std::optional<Image> ImageFile::FromStore(int imageId) {
  return ToImage(engine::sdl::ImageStore::Instance().Surface(imageId));
}

int ImageFile::ToStore(const Image& image) {
  if (!image.Valid()) return 0;
  auto& store = engine::sdl::ImageStore::Instance();
  const int id = store.Create(image.width, image.height);
  SDL_Surface* target = store.Surface(id);
  if (!target) return 0;
  const bool rgb = image.format == PixelFormat::Rgb24;
  // Converts straight into the store surface's own format and pitch, so RGB and RGBA sources share
  // one path.
  if (SDL_ConvertPixels(image.width, image.height, rgb ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32,
                        image.pixels.data(), static_cast<int>(image.Pitch()), target->format->format,
                        target->pixels, target->pitch) != 0) {
    // The id was already created, so it is released before failure is reported.
    store.Release(id);
    return 0;
  }
  store.Touch(id);
  return id;
}

}  // namespace platform

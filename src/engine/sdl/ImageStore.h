#pragma once
// CPU-side images by id: sprites read with SDL_image and images the engine paints itself (the
// glyph atlas). Renderers upload them to textures and re-upload when an image's version moves on.

#include <memory>
#include <string>

struct SDL_Surface;

namespace engine::sdl {

struct ImageSize {
  int w = 0, h = 0;
};

class ImageStore {
 public:
  static ImageStore& Instance();
  static void ResetForTests();

  ImageStore();
  ~ImageStore();
  ImageStore(const ImageStore&) = delete;
  ImageStore& operator=(const ImageStore&) = delete;

  // The image of a file, read once and kept; 0 when it cannot be read (logged once per path).
  int Load(const std::string& file);
  // A blank, transparent RGBA image of the given size.
  int Create(int w, int h);
  void Release(int id);

  ImageSize Size(int id) const;
  int Version(int id) const;  // -1 for an unknown id
  void Touch(int id);         // the pixels changed
  SDL_Surface* Surface(int id) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl

#pragma once
// Draws a frame's draw list on an SDL renderer, letterboxed to fit the output, and keeps the
// textures of the images it has drawn, re-uploading an image when its pixels changed.

#include <memory>

#include "engine/ui/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::sdl {

struct Viewport {
  float x = 0, y = 0;   // where the canvas's top-left lands, in output pixels
  float scale = 1;      // output pixels per canvas unit
};

// The canvas scaled to fit an output of w x h pixels, centred.
Viewport FitCanvas(float canvas_w, float canvas_h, int out_w, int out_h);

class Renderer {
 public:
  // With direct, the renderer's target surface, upright one-colour quads are painted straight
  // into it and only the rest goes through the SDL renderer.
  explicit Renderer(SDL_Renderer* renderer, SDL_Surface* direct = nullptr);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears the output to the letterbox colour and draws the list; returns the viewport used.
  Viewport Draw(const ui::DrawList& list);
  // Drops textures whose images are gone from the store.
  void ReleaseUnused();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl

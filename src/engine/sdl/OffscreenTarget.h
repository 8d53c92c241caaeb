#pragma once
// Draws frames into a memory surface with the software renderer: no window, no display. The
// picture can be written as PNG or read back as 24-bit RGB.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/DrawList.h"

namespace engine::sdl {

class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;
  OffscreenTarget(OffscreenTarget&&) noexcept;
  OffscreenTarget& operator=(OffscreenTarget&&) noexcept;

  bool IsReady() const;
  int Width() const;
  int Height() const;
  void Draw(const ui::DrawList& list);
  bool SavePng(const std::string& file) const;
  std::vector<std::uint8_t> ReadRgb() const;  // rows top to bottom, 3 bytes a pixel

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Reads a PNG's size, or 0 x 0 when it is not a readable image (for checks of written files).
bool ReadPngSize(const std::string& file, int& w, int& h);

}  // namespace engine::sdl

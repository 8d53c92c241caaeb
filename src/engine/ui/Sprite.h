#pragma once
// A picture from "Sprite/..." with its pixel size and the 9-slice borders the theme generator
// wrote next to it (Sprite/_slices.json).

#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {

struct Sprite {
  std::string path;   // "Sprite/frame"
  int image = 0;      // id in the image store
  float width = 0, height = 0;
  float border_left = 0, border_top = 0, border_right = 0, border_bottom = 0;
  bool HasBorder() const { return border_left + border_top + border_right + border_bottom > 0; }
};

class Sprites {
 public:
  // The sprite of a resource path; nullptr when there is none (its path is logged once).
  static std::shared_ptr<const Sprite> Load(std::string_view path);
  static void ClearCache();
};

}  // namespace engine::ui

#pragma once
// Pictures of the canvas, drawn off screen with no window: how tests and people look at screens.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::ui {

class Snapshot {
 public:
  // Builds a layout alone for looking at it: a resource path ("Prefab/PopupItem") or a .json file.
  // A layout whose root is not a canvas is put under a new root canvas. nullptr when it cannot be
  // read.
  static GameObject* Show(std::string_view layout);
  // Draws the current frame at the canvas size and writes it as PNG.
  static bool SavePng(const std::string& file);
  // The same frame as 24-bit RGB rows, with its size.
  static std::vector<std::uint8_t> ReadRgb(int& width, int& height);
};

}  // namespace engine::ui

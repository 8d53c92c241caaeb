#pragma once
// Walks the canvases in drawing order: root canvases and nested sorting layers by sortingOrder,
// each in hierarchy order (later siblings in front), with masks clipping and canvas groups fading
// their subtrees. Builds the frame's draw list, and the front-to-back list the ray-caster uses.

#include <vector>

#include "engine/Rect.h"
#include "engine/Vec2.h"
#include "engine/ui/DrawList.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Graphic;

struct DrawnElement {
  Graphic* graphic;
  ScreenRect clip;     // canvas units, y down
  float alpha;
  bool raycast;        // under a ray-caster and not blocked by a canvas group
};

// Canvas space (world, y up) against the frame's picture (canvas units from the top left, y down).
struct CanvasSpace {
  Rect canvas;
  ScreenRect ToScreen(const Rect& world) const {
    return {world.x - canvas.x, canvas.y + canvas.height - (world.y + world.height), world.width, world.height};
  }
  Vec2 ToScreen(Vec2 world) const { return {world.x - canvas.x, canvas.y + canvas.height - world.y}; }
  Vec2 ToWorld(Vec2 screen) const { return {canvas.x + screen.x, canvas.y + canvas.height - screen.y}; }
};

class CanvasRenderer {
 public:
  static CanvasSpace Space() { return {CanvasRect()}; }
  // The canvas space every frame is drawn in: the first root canvas's world rectangle.
  static Rect CanvasRect();
  static ScreenRect ToScreen(const Rect& world);
  static Vec2 ToScreen(Vec2 world);
  static Vec2 ToWorld(Vec2 screen);

  static void Build(DrawList& out);
  // Every element that would be drawn, in drawing order.
  static std::vector<DrawnElement> Collect();
  static std::vector<DrawnElement> Collect(const CanvasSpace& space);
};

}  // namespace engine::ui

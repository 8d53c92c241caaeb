#pragma once
// The vertex list of one element: quads of four corners (top-left, top-right, bottom-right,
// bottom-left). An element's mesh is in its local space (y up, origin at its pivot), which is
// what mesh modifiers see; the draw list holds canvas coordinates (y down).

#include <vector>

#include "engine/ui/Color.h"

namespace engine::ui {

struct Vertex {
  float x = 0, y = 0;
  float u = 0, v = 0;
  Color32 color;
  bool operator==(const Vertex&) const = default;
};

struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;  // top-left corner and size, y downwards
  float Right() const { return x + w; }
  float Bottom() const { return y + h; }
  bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  ScreenRect Intersect(const ScreenRect& o) const;
  bool Empty() const { return w <= 0 || h <= 0; }
  bool operator==(const ScreenRect&) const = default;
};

struct Mesh {
  int texture = 0;  // image id in the image store; 0 draws untextured
  std::vector<Vertex> vertices;  // four per quad

  std::size_t QuadCount() const { return vertices.size() / 4; }
  void Clear() { vertices.clear(); }
  // Adds an axis-aligned quad in y-down coordinates; uv is the texture rectangle in 0..1.
  void AddQuad(const ScreenRect& pos, const ScreenRect& uv, Color32 color);
  // The same in y-up coordinates: the uv rectangle's top edge goes to the top.
  void AddQuadUp(float left, float bottom, float right, float top, const ScreenRect& uv, Color32 color);
};

}  // namespace engine::ui

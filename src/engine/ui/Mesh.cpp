/*
 * Clips rectangles and appends quads to a vertex list. Both quad methods write their corners in
 * the same order, so four vertices in a row form one quad; they differ only in which way y grows.
 */
#include "engine/ui/Mesh.h"

#include <algorithm>

namespace engine::ui {

ScreenRect ScreenRect::Intersect(const ScreenRect& o) const {
  const float left = std::max(x, o.x);
  const float top = std::max(y, o.y);
  const float right = std::min(Right(), o.Right());
  const float bottom = std::min(Bottom(), o.Bottom());
  // Spans 0 to 10 and 20 to 30 give left 20 and right 10: the size becomes 0, not -10, so Empty()
  // holds.
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

void Mesh::AddQuad(const ScreenRect& pos, const ScreenRect& uv, Color32 color) {
  vertices.push_back({pos.x, pos.y, uv.x, uv.y, color});
  vertices.push_back({pos.Right(), pos.y, uv.Right(), uv.y, color});
  vertices.push_back({pos.Right(), pos.Bottom(), uv.Right(), uv.Bottom(), color});
  vertices.push_back({pos.x, pos.Bottom(), uv.x, uv.Bottom(), color});
}

void Mesh::AddQuadUp(float left, float bottom, float right, float top, const ScreenRect& uv,
                     Color32 color) {
  vertices.push_back({left, top, uv.x, uv.y, color});
  vertices.push_back({right, top, uv.Right(), uv.y, color});
  vertices.push_back({right, bottom, uv.Right(), uv.Bottom(), color});
  vertices.push_back({left, bottom, uv.x, uv.Bottom(), color});
}

}  // namespace engine::ui

#include "engine/ui/Mesh.h"

#include <algorithm>

namespace engine::ui {

Rect Rect::Intersect(const Rect& o) const {
  const float left = std::max(x, o.x);
  const float top = std::max(y, o.y);
  const float right = std::min(Right(), o.Right());
  const float bottom = std::min(Bottom(), o.Bottom());
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

void Mesh::AddQuad(const Rect& pos, const Rect& uv, Color32 color) {
  vertices.push_back({pos.x, pos.y, uv.x, uv.y, color});
  vertices.push_back({pos.Right(), pos.y, uv.Right(), uv.y, color});
  vertices.push_back({pos.Right(), pos.Bottom(), uv.Right(), uv.Bottom(), color});
  vertices.push_back({pos.x, pos.Bottom(), uv.x, uv.Bottom(), color});
}

}  // namespace engine::ui

/*
 * Gathers a frame's vertices in one array and describes them by commands, joining neighbours that
 * share texture and clip to save draw calls.
 */
#include "engine/ui/DrawList.h"

namespace engine::ui {

void DrawList::Add(const Mesh& mesh, const ScreenRect& clip, float alpha) {
  if (mesh.vertices.empty() || clip.Empty() || alpha <= 0) return;
  const std::size_t first = vertices_.size();
  vertices_.insert(vertices_.end(), mesh.vertices.begin(), mesh.vertices.end());
  if (alpha < 1) {
    for (std::size_t i = first; i < vertices_.size(); ++i) {
      vertices_[i].color.a = static_cast<std::uint8_t>(vertices_[i].color.a * alpha + 0.5f);
    }
  }
  // Drops a trailing part of a quad: of 10 vertices 8 stay.
  const std::size_t count = mesh.vertices.size() - mesh.vertices.size() % 4;
  vertices_.resize(first + count);
  if (!commands_.empty()) {
    DrawCommand& last = commands_.back();
    // Only the latest command may grow, so joining never changes the drawing order.
    if (last.texture == mesh.texture && last.clip == clip && last.first + last.count == first) {
      last.count += count;
      return;
    }
  }
  commands_.push_back({mesh.texture, clip, first, count});
}

void DrawList::Clear() {
  commands_.clear();
  vertices_.clear();
}

}  // namespace engine::ui

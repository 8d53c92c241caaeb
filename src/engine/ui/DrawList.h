#pragma once
// One frame's drawing, in order: meshes with a clip rectangle, in canvas units.

#include <vector>

#include "engine/ui/Color.h"
#include "engine/ui/Mesh.h"

namespace engine::ui {

struct DrawCommand {
  int texture = 0;
  ScreenRect clip;          // canvas units; never empty for a drawn command
  std::size_t first = 0;  // first vertex in DrawList::vertices
  std::size_t count = 0;  // number of vertices, a multiple of four
  bool operator==(const DrawCommand&) const = default;
};

class DrawList {
 public:
  Color background{0.953f, 0.914f, 0.824f, 1};  // paper
  float width = 720, height = 1280;             // the canvas size in canvas units

  // Appends the mesh's quads under clip, tinted by alpha; merges with the previous command when
  // texture and clip agree.
  void Add(const Mesh& mesh, const ScreenRect& clip, float alpha = 1.0f);
  void Clear();

  const std::vector<DrawCommand>& Commands() const { return commands_; }
  const std::vector<Vertex>& Vertices() const { return vertices_; }
  // The same picture: the same commands over the same vertices.
  bool operator==(const DrawList&) const = default;

 private:
  std::vector<DrawCommand> commands_;
  std::vector<Vertex> vertices_;
};

}  // namespace engine::ui

#pragma once
// A component that rewrites the vertex list of the image or text on its object each time that
// element rebuilds its mesh (positions in local space, y up; RGBA colours), e.g. a gradient.

#include <vector>

#include "engine/Component.h"
#include "engine/ui/Mesh.h"

namespace engine::ui {

class MeshModifier : public Component {
 public:
  virtual void ModifyMesh(std::vector<Vertex>& vertices) = 0;
  // Asks the element on this object to rebuild (after a field of the modifier changed).
  void SetGraphicDirty();

 protected:
  void OnEnable() override { SetGraphicDirty(); }
  void OnDisable() override { SetGraphicDirty(); }
};

}  // namespace engine::ui

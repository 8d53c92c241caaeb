#pragma once
// A vertical colour gradient over a text or image: the top vertices take topColor, the bottom
// ones bottomColor, the ones between the blend by height.

#include <vector>

#include "engine/Color.h"
#include "engine/FieldList.h"
#include "engine/ui/MeshModifier.h"

namespace tess {

class PlenxGradient : public engine::ui::MeshModifier {
 public:
  engine::Color topColor{1, 1, 1, 1};
  engine::Color bottomColor{0, 0, 0, 1};

  void ModifyMesh(std::vector<engine::ui::Vertex>& vertices) override;
  // The same list, recoloured in place.
  void ModifyVertices(std::vector<engine::ui::Vertex>& vertices) const;

  static void Fields(engine::FieldList<PlenxGradient>& f);
};

}  // namespace tess

/*
 * Asks the object's graphic to rebuild its vertices; without one, nothing happens.
 */
#include "engine/ui/MeshModifier.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void MeshModifier::SetGraphicDirty() {
  if (Graphic* g = gameObject().GetComponent<Graphic>()) g->SetVerticesDirty();
}

}  // namespace engine::ui

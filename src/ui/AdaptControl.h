#pragma once
// Fits a panel to the canvas once, keeping the reference shape: a portrait panel takes the full
// height (and the full canvas when the screen is taller than the reference), a landscape one
// the full width.

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"

namespace tess {

class AdaptControl : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Panel;

  // The panel size for a reference resolution and a canvas size.
  static engine::Vec2 FitSize(engine::Vec2 reference, engine::Vec2 canvas);

  static void Fields(engine::FieldList<AdaptControl>& f);

 protected:
  void Start() override;
};

}  // namespace tess

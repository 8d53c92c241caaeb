/*
 * Start measures the object named "Canvas", has FitSize work out the panel size from the reference
 * resolution, then resizes the panel and moves it to its local origin; without a canvas or panel
 * it changes nothing.
 */
#include "ui/AdaptControl.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace tess {

ENGINE_COMPONENT(AdaptControl);

void AdaptControl::Fields(engine::FieldList<AdaptControl>& f) { f.Add("Panel", &AdaptControl::Panel); }

engine::Vec2 AdaptControl::FitSize(engine::Vec2 reference, engine::Vec2 canvas) {
  const float rx = reference.x, ry = reference.y;
  float w = canvas.x, h = canvas.y;
  // Keeps zero sizes out of the divisions below.
  if (rx <= 0 || ry <= 0 || w <= 0 || h <= 0) return canvas;
  if (rx < ry) {
    if (ry / rx < h / w) return canvas;
    // Reference 720x1280 on a 1000x1000 canvas gives 562.5x1000; on 1080x2400 the line above has
    // already returned the full canvas.
    w = rx / ry * h;
  } else if (!(rx / ry < w / h)) {
    // Reference 1280x720 on 1000x1000 gives 1000x562.5; a relatively wider canvas such as
    // 2000x1000 skips this and is filled whole.
    h = ry / rx * w;
  }
  return {w, h};
}

void AdaptControl::Start() {
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  engine::GameObject* panel = Panel.Get();
  if (canvas == nullptr || panel == nullptr) return;
  const auto* scaler = canvas->GetComponent<engine::ui::Canvas>();
  const engine::Vec2 reference = scaler ? scaler->referenceResolution : engine::Vec2{720, 1280};
  const engine::Vec2 size = canvas->transform().rect().size();
  const engine::Vec2 fit = FitSize(reference, size);
  // Decides only whether the line below is logged; the size.x test guards the division.
  const bool taller = reference.x < reference.y && size.x > 0 && reference.y / reference.x < size.y / size.x;
  if (taller) {
    engine::Log::Info(std::to_string(size.x) + "~~~~" + std::to_string(size.y));
  }
  auto& rect = panel->transform();
  rect.SetSizeWithCurrentAnchors(0, fit.x);
  rect.SetSizeWithCurrentAnchors(1, fit.y);
  rect.SetLocalPosition({0, 0});
}

}  // namespace tess

/*
 * Fits root canvases to the reference size at the origin and holds the sorting values, telling the
 * engine when SetSorting changes them.
 */
#include "engine/ui/Canvas.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine::ui {

ENGINE_COMPONENT_NAMED(Canvas, "Canvas");

bool Canvas::isRootCanvas() const {
  // The search starts at the parent, so this canvas itself isn't counted.
  const GameObject* p = gameObject().parent();
  return p == nullptr || p->GetComponentInParent<Canvas>() == nullptr;
}

void Canvas::FitRoot() {
  RectTransform& t = transform();
  // Each setter runs just when its value differs, so repeating this every frame costs a settled
  // canvas no more than the comparisons.
  if (!(t.anchorMin() == Vec2{0.5f, 0.5f}) || !(t.anchorMax() == Vec2{0.5f, 0.5f})) {
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  }
  if (!(t.pivot() == Vec2{0.5f, 0.5f})) t.SetPivot({0.5f, 0.5f});
  if (!(t.sizeDelta() == referenceResolution)) t.SetSizeDelta(referenceResolution);
  if (!(t.anchoredPosition() == Vec2{})) t.SetAnchoredPosition({});
  if (!(t.localScale() == Vec2{1, 1})) t.SetLocalScale({1, 1});
}

void Canvas::Awake() {
  if (isRootCanvas()) FitRoot();
}

void Canvas::SetSorting(bool override_sorting, int order) {
  if (override_sorting == override_sorting_ && order == sorting_order_) return;
  override_sorting_ = override_sorting;
  sorting_order_ = order;
  Engine::MarkCanvasChanged();
}

void Canvas::Fields(FieldList<Canvas>& f) {
  f.Add("referenceResolution", &Canvas::referenceResolution);
  // Bound straight to the member, so reading a layout doesn't go through SetSorting or its change
  // mark.
  f.Add("overrideSorting", &Canvas::override_sorting_);
  f.Add("sortingOrder", &Canvas::sorting_order_);
}

}  // namespace engine::ui

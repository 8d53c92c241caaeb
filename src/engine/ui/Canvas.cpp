#include "engine/ui/Canvas.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

ENGINE_COMPONENT_NAMED(Canvas, "Canvas");

bool Canvas::isRootCanvas() const {
  const GameObject* p = gameObject().parent();
  return p == nullptr || p->GetComponentInParent<Canvas>() == nullptr;
}

void Canvas::FitRoot() {
  RectTransform& t = transform();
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
  UiSystem::Get().watched.Watch(*this);
}

void Canvas::Fields(FieldList<Canvas>& f) {
  f.Add("referenceResolution", &Canvas::referenceResolution);
  f.Add("overrideSorting", &Canvas::overrideSorting);
  f.Add("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace engine::ui

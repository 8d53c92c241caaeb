#pragma once
// Small builders for toolkit tests: a root canvas, objects placed by their canvas rectangle, and
// layouts from inline JSON.

#include <string>

#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"

namespace uitest {

inline engine::GameObject* MakeCanvas() {
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::ui::Canvas>()->FitRoot();
  canvas->AddComponent<engine::ui::GraphicRaycaster>();
  return canvas;
}

// An object at canvas position (x, y from the top left, y down) with size w x h.
inline engine::GameObject* Place(engine::GameObject* parent, const std::string& name, float x, float y,
                                 float w, float h) {
  engine::GameObject* o = engine::GameObject::Create(name, parent);
  auto& t = o->transform();
  t.SetAnchors({0, 1}, {0, 1});
  t.SetPivot({0, 1});
  t.SetSizeDelta({w, h});
  // Positions are relative to the parent's top-left corner.
  t.SetAnchoredPosition({x, -y});
  return o;
}

inline engine::ui::Button* MakeButton(engine::GameObject* parent, const std::string& name, float x,
                                      float y, float w, float h) {
  engine::GameObject* o = Place(parent, name, x, y, w, h);
  o->AddComponent<engine::ui::Image>();
  return o->AddComponent<engine::ui::Button>();
}

inline engine::GameObject* Build(const std::string& json, engine::GameObject* parent) {
  const auto layout = engine::Layout::Parse(json, "inline");
  return layout ? engine::GameObject::Instantiate(*layout, parent) : nullptr;
}

}  // namespace uitest

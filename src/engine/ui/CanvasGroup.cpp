/*
 * Holds the fade and lock values of a subtree; SetAlpha reports a change just when the number
 * differs, and layout fields bypass it.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"

namespace engine::ui {

ENGINE_COMPONENT_NAMED(CanvasGroup, "CanvasGroup");

void CanvasGroup::SetAlpha(float alpha) {
  if (alpha == alpha_) return;
  alpha_ = alpha;
  Engine::MarkCanvasChanged();
}

void CanvasGroup::Fields(FieldList<CanvasGroup>& f) {
  f.Add("alpha", &CanvasGroup::alpha_);
  f.Add("interactable", &CanvasGroup::interactable);
  f.Add("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace engine::ui

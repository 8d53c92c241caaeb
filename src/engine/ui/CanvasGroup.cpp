#include "engine/ui/CanvasGroup.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

ENGINE_COMPONENT_NAMED(CanvasGroup, "CanvasGroup");

void CanvasGroup::Awake() { UiSystem::Get().watched.Watch(*this); }

void CanvasGroup::Fields(FieldList<CanvasGroup>& f) {
  f.Add("alpha", &CanvasGroup::alpha);
  f.Add("interactable", &CanvasGroup::interactable);
  f.Add("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace engine::ui

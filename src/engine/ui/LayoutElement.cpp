/*
 * Works out the sizes an object offers a layout on one axis. SizesOf merges the answers of the
 * enabled LayoutSource components, then lets an enabled LayoutElement override single values.
 * Turning the element on or off marks the layout for rebuild, since its overrides come or go with
 * it.
 */
#include "engine/ui/LayoutElement.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

ENGINE_COMPONENT_NAMED(LayoutElement, "LayoutElement");

// The highest priority replaces lower ones outright. At equal priority the larger of each value is
// kept, so an image preferring 100 and a group preferring 140 yield 140.
LayoutSizes LayoutElement::SizesOf(GameObject& object, int axis) {
  LayoutSizes out;
  int priority = -1000000;
  for (Component* c : object.Components()) {
    auto* source = dynamic_cast<LayoutSource*>(c);
    if (source == nullptr || !c->enabled()) continue;
    const LayoutSizes s = source->CalculateLayout(axis);
    if (source->layoutPriority() > priority) {
      priority = source->layoutPriority();
      out = s;
    } else if (source->layoutPriority() == priority) {
      out.min = std::max(out.min, s.min);
      out.preferred = std::max(out.preferred, s.preferred);
      out.flexible = std::max(out.flexible, s.flexible);
    }
  }
  if (auto* e = object.GetComponent<LayoutElement>(); e != nullptr && e->enabled()) {
    const float min = axis == 0 ? e->minWidth : e->minHeight;
    const float pref = axis == 0 ? e->preferredWidth : e->preferredHeight;
    const float flex = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    // Zero is a real override; a negative value keeps the answer of the sources.
    if (min >= 0) out.min = min;
    if (pref >= 0) out.preferred = pref;
    if (flex >= 0) out.flexible = flex;
  }
  // Layout groups clamp and interpolate between minimum and preferred, so preferred must not be
  // lower: 50 and 30 become 50 and 50.
  out.preferred = std::max(out.preferred, out.min);
  return out;
}

bool LayoutElement::Ignored(const GameObject& object) {
  const auto* e = object.GetComponent<LayoutElement>();
  return e != nullptr && e->enabled() && e->ignoreLayout;
}

void LayoutElement::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(gameObject()); }
void LayoutElement::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(gameObject()); }

void LayoutElement::Fields(FieldList<LayoutElement>& f) {
  f.Add("ignoreLayout", &LayoutElement::ignoreLayout);
  f.Add("minWidth", &LayoutElement::minWidth);
  f.Add("minHeight", &LayoutElement::minHeight);
  f.Add("preferredWidth", &LayoutElement::preferredWidth);
  f.Add("preferredHeight", &LayoutElement::preferredHeight);
  f.Add("flexibleWidth", &LayoutElement::flexibleWidth);
  f.Add("flexibleHeight", &LayoutElement::flexibleHeight);
}

}  // namespace engine::ui

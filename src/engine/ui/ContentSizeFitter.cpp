/*
 * Resizes its object, one axis at a time, to the minimum or preferred size that LayoutElement
 * reports for it, and asks for a layout rebuild when it is switched on or off.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/FieldHelpers.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

ENGINE_COMPONENT_NAMED(ContentSizeFitter, "ContentSizeFitter");

void ContentSizeFitter::SetLayoutAlongAxis(int axis) {
  const Fit fit = axis == 0 ? horizontalFit : verticalFit;
  if (fit == Fit::Unconstrained) return;
  const LayoutSizes s = LayoutElement::SizesOf(gameObject(), axis);
  const float size = fit == Fit::MinSize ? s.min : s.preferred;
  const Rect r = transform().rect();
  // Writes only a differing size: a width of 100 with 180 preferred is set once, and the next pass
  // finds 180 and leaves the transform alone.
  if ((axis == 0 ? r.width : r.height) != size) transform().SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(gameObject()); }
void ContentSizeFitter::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(gameObject()); }

void ContentSizeFitter::Fields(FieldList<ContentSizeFitter>& f) {
  // Kept in the order of Fit, because AddEnum reads a number as a position in this list.
  const std::initializer_list<std::pair<const char*, Fit>> names = {
      {"Unconstrained", Fit::Unconstrained}, {"MinSize", Fit::MinSize}, {"PreferredSize", Fit::PreferredSize}};
  AddEnum<ContentSizeFitter, Fit>(f, "horizontalFit", &ContentSizeFitter::horizontalFit, names);
  AddEnum<ContentSizeFitter, Fit>(f, "verticalFit", &ContentSizeFitter::verticalFit, names);
}

}  // namespace engine::ui

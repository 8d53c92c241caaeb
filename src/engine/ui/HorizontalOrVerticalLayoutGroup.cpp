/*
 * Lays children out along a stacking axis and a cross axis, with one flag choosing which is which.
 * CalculateAlongAxis sums sizes along the stack and takes the largest across it.
 * SetLayoutAlongAxis reads the stacking totals back through CalculateLayout, so measuring must
 * come first on that axis. Both get child sizes from ChildSizes, which keeps them consistent.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/LayoutElement.h"

namespace engine::ui {

ENGINE_COMPONENT_NAMED(VerticalLayoutGroup, "VerticalLayoutGroup");
ENGINE_COMPONENT_NAMED(HorizontalLayoutGroup, "HorizontalLayoutGroup");

// A child whose size is not controlled reports its sizeDelta as both minimum and preferred. Forced
// expansion raises flexible to at least 1, giving the child a share of spare room.
LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(GameObject& child, int axis) const {
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  LayoutSizes s;
  if (control) {
    s = LayoutElement::SizesOf(child, axis);
  } else {
    const Vec2 size = child.transform().sizeDelta();
    s.min = s.preferred = axis == 0 ? size.x : size.y;
  }
  if (expand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

void HorizontalOrVerticalLayoutGroup::CalculateAlongAxis(int axis) {
  const bool along = (axis == 1) == vertical_;
  const auto children = LayoutChildren();
  float total_min = padding.Along(axis), total_pref = total_min, total_flex = 0;
  float max_min = 0, max_pref = 0;
  for (GameObject* c : children) {
    const LayoutSizes s = ChildSizes(*c, axis);
    if (along) {
      total_min += s.min + spacing;
      total_pref += s.preferred + spacing;
      total_flex += s.flexible;
    } else {
      max_min = std::max(max_min, s.min);
      max_pref = std::max(max_pref, s.preferred);
      total_flex = std::max(total_flex, s.flexible);
    }
  }
  // The loop adds a spacing after each child, so the one after the last is taken back.
  if (along && !children.empty()) {
    total_min -= spacing;
    total_pref -= spacing;
  }
  if (!along) {
    total_min += max_min;
    total_pref += max_pref;
  }
  SetTotals(axis, total_min, total_pref, total_flex);
}

void HorizontalOrVerticalLayoutGroup::SetLayoutAlongAxis(int axis) {
  const bool along = (axis == 1) == vertical_;
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const float size = axis == 0 ? transform().rect().width : transform().rect().height;
  const auto children = LayoutChildren();
  if (!along) {
    const float inner = size - padding.Along(axis);
    for (GameObject* c : children) {
      const LayoutSizes s = ChildSizes(*c, axis);
      if (control) {
        // A flexible child may fill the inner size; another stops at its preferred size.
        // std::clamp needs an upper bound no lower than s.min: SizesOf ensures that for preferred,
        // the max for size.
        const float child = std::clamp(inner, s.min, s.flexible > 0 ? std::max(size, s.min) : s.preferred);
        SetChildAlongAxis(*c, axis, StartOffset(axis, child), child);
      } else {
        const float own = axis == 0 ? c->transform().sizeDelta().x : c->transform().sizeDelta().y;
        SetChildPosition(*c, axis, StartOffset(axis, own));
      }
    }
    if (axis == 1) RecordPlacement(-1);
    return;
  }
  const LayoutSizes totals = CalculateLayout(axis);
  float pos = padding.Start(axis);
  // With spare room and nothing flexible, the children are aligned as one block. StartOffset adds
  // the padding again, so it is subtracted here.
  if (totals.flexible == 0 && totals.preferred < size) {
    pos = StartOffset(axis, totals.preferred - padding.Along(axis));
  }
  float lerp = 0;
  // Below the preferred total, children grow from their minimum by the same fraction: totals of
  // 100 and 200 in a size of 150 give 0.5. Equal totals would divide by zero.
  if (totals.min != totals.preferred) {
    lerp = std::clamp((size - totals.min) / (totals.preferred - totals.min), 0.0f, 1.0f);
  }
  float flex_each = 0;
  // Room beyond preferred is split by flexible weight: (300 - 200) / 2 gives 50 per unit.
  if (size > totals.preferred && totals.flexible > 0) flex_each = (size - totals.preferred) / totals.flexible;
  for (GameObject* c : children) {
    const LayoutSizes s = ChildSizes(*c, axis);
    const float child = s.min + (s.preferred - s.min) * lerp + s.flexible * flex_each;
    if (control) {
      SetChildAlongAxis(*c, axis, pos, child);
    } else {
      const float own = axis == 0 ? c->transform().sizeDelta().x : c->transform().sizeDelta().y;
      // The child keeps its size and is aligned inside its slot: 100 centred in 150 moves by 25.
      SetChildPosition(*c, axis, pos + (child - own) * AlignmentOnAxis(axis));
    }
    pos += child + spacing;
  }
  if (axis == 1) RecordPlacement(1);
}

void HorizontalOrVerticalLayoutGroup::Fields(FieldList<HorizontalOrVerticalLayoutGroup>& f) {
  f.Inherit<LayoutGroup>();
  f.Add("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
  f.Add("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
  f.Add("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
  f.Add("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
  f.Add("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
}

}  // namespace engine::ui

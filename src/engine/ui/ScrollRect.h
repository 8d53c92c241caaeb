#pragma once
// A scroll view: content moved inside a clipping viewport by dragging (with inertia) and by the
// wheel, kept within bounds; a normalised position (0 at the bottom or left, 1 at the top or
// right) and a notice whenever it changes.

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IDragHandler,
                   public IScrollHandler {
 public:
  Ref<GameObject> content;
  Ref<GameObject> viewport;  // itself when not set
  bool horizontal = false, vertical = true;
  bool clamped = true;          // content never leaves its bounds
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  float scrollSensitivity = 60;     // canvas units per wheel step
  UiEvent<Vec2> onValueChanged;

  Vec2 normalizedPosition();
  void SetNormalizedPosition(Vec2 position);
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x);
  // The content's offset from its resting place (its anchored position).
  Vec2 contentOffset() const;
  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

  // After the frame's layout: inertia, bounds, and the change notice.
  void AfterLayout();
  static void Fields(FieldList<ScrollRect>& f);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  struct Bounds {
    Vec2 min, max;
  };
  GameObject* View() const;
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  // How far the content must move (in view space) to be within bounds after moving by delta.
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentPosition(Vec2 anchored);
  void SetAxis(float value, int axis);

  bool dragging_ = false;
  Vec2 pointer_start_, content_start_;
  Vec2 velocity_;
  Vec2 prev_position_;
  Vec2 last_normalized_{-1, -1};
  Bounds last_content_{}, last_view_{};
};

}  // namespace engine::ui

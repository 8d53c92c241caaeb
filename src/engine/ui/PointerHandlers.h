#pragma once
// What a component implements to receive pointer input; the event system sends each event to the
// first object, from the one under the pointer up through its parents, with a handler for it.

#include "engine/Vec2.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct PointerEventData {
  Vec2 position;        // world (canvas) space, y up
  Vec2 delta;           // movement since the last event
  Vec2 pressPosition;
  Vec2 scrollDelta;     // wheel steps: y > 0 away from the player, back towards the top
  int clickCount = 1;   // 2 for the second click of a double click
  GameObject* target = nullptr;  // the object under the pointer
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
  virtual void OnDrag(PointerEventData& e) = 0;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
};

}  // namespace engine::ui

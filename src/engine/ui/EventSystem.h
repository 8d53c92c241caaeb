#pragma once
// Pointer input: events from the front end (canvas units, y down) are ray-cast to the front-most
// element and sent to the handlers of its object or its parents, in the input step of the frame.
// A press and a release on the same receiver is a click; moving past a small distance while
// pressed begins a drag instead; two clicks within a short time make a double click.

#include "engine/Vec2.h"
#include "engine/ui/PointerEvent.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class EventSystem {
 public:
  static constexpr float kDragThreshold = 10;       // canvas units
  static constexpr double kDoubleClickTime = 0.35;  // seconds of game time

  // Queues an event for the next input step.
  static void Push(const PointerEvent& e);
  // Queues a press and a release at the centre of the object's rectangle, as a finger would.
  static void Click(const GameObject& object);
  static void ClickAt(Vec2 screen);
  // Press, moves and release from one point to another (canvas units, y down).
  static void Drag(Vec2 from, Vec2 to, int steps = 5);
  static void Wheel(Vec2 screen, float steps);

  // The object of the front-most ray-cast target at a canvas point (y down), or nullptr.
  static GameObject* Raycast(Vec2 screen);
  // Handles what is queued; the engine calls it in the input phase.
  static void Process();
};

}  // namespace engine::ui

#pragma once
// One pointer event from the front end (mouse or touch), in canvas units from the top left.

namespace engine::ui {

struct PointerEvent {
  enum class Type { Down, Move, Up, Wheel };
  Type type = Type::Move;
  float x = 0, y = 0;   // canvas units, y down (the window maps its pixels to these)
  float wheel = 0;      // wheel steps, positive away from the player (back towards the top)
  int pointer = 0;      // 0 for the mouse, touch fingers from 1
};

}  // namespace engine::ui

#pragma once
// One pointer event from the front end (mouse or touch), in window pixels.

namespace engine::ui {

struct PointerEvent {
  enum class Type { Down, Move, Up, Wheel };
  Type type = Type::Move;
  float x = 0, y = 0;   // window pixels (or canvas units when the front end says so)
  float wheel = 0;      // wheel steps, positive away from the player (back towards the top)
  int pointer = 0;      // 0 for the mouse, touch fingers from 1
};

}  // namespace engine::ui

#pragma once
// Hides everything below it outside its own rectangle (a scroll view's viewport).

#include "engine/Component.h"

namespace engine::ui {

class RectMask2D : public Component {};

}  // namespace engine::ui

#pragma once
// Lets a nested canvas layer receive pointer input. Root canvases always do.

#include "engine/Component.h"

namespace engine::ui {

class GraphicRaycaster : public Component {};

}  // namespace engine::ui

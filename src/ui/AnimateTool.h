#pragma once
// Pop-in and pop-out of an object by its uniform scale, at constant speed.

namespace engine {
class GameObject;
}

namespace tess {

class AnimateTool {
 public:
  // From scale to 1, shown at once.
  static void ScaleShow(engine::GameObject& object, float time, float scale);
  // From 1 to scale, hidden at the end.
  static void ScaleHide(engine::GameObject& object, float time, float scale);
};

}  // namespace tess

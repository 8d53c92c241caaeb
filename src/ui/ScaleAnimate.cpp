/*
 * Moves the object's scale a little each frame and turns round at either limit; the scale is read
 * back from the transform, so only the direction is kept here.
 */
#include "ui/ScaleAnimate.h"

#include "engine/ComponentRegistry.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"

namespace tess {

ENGINE_COMPONENT(ScaleAnimate);

void ScaleAnimate::Fields(engine::FieldList<ScaleAnimate>& f) {
  f.Add("OpenState", &ScaleAnimate::OpenState);
  f.Add("MinimumSize", &ScaleAnimate::MinimumSize);
  f.Add("MaximumSize", &ScaleAnimate::MaximumSize);
  f.Add("AnimateSpeed", &ScaleAnimate::AnimateSpeed);
}

void ScaleAnimate::Update() {
  if (!OpenState) return;
  const float step = AnimateSpeed * engine::Time::deltaTime();
  float s = transform().localScale().x;
  if (_direct_flag) {
    s += step;
    // From 1.19 a step of 0.02 gives 1.21, which is cut to 1.2 before shrinking starts.
    if (s > MaximumSize) {
      s = MaximumSize;
      _direct_flag = false;
    }
  } else {
    s -= step;
    if (s < MinimumSize) {
      s = MinimumSize;
      _direct_flag = true;
    }
  }
  transform().SetLocalScale({s, s});
}

}  // namespace tess

/*
 * Sets an object's starting scale and active state, then leaves the rest to a linear scale tween.
 */
#include "ui/AnimateTool.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/RectTransform.h"
#include "engine/ui/Tweens.h"

namespace tess {

using engine::ui::Ease;
using engine::ui::Tweens;

void AnimateTool::ScaleShow(engine::GameObject& object, float time, float scale) {
  // Set before activation, so the object does not appear at its previous scale.
  object.transform().SetLocalScale({scale, scale});
  object.SetActive(true);
  Tweens::Scale(object, 1.0f, time).SetEase(Ease::Linear);
}

void AnimateTool::ScaleHide(engine::GameObject& object, float time, float scale) {
  object.transform().SetLocalScale({1, 1});
  // The callback runs after this function has returned, so it looks the object up again through
  // the Ref and does nothing if it is gone.
  const engine::Ref<engine::GameObject> target(&object);
  Tweens::Scale(object, scale, time).SetEase(Ease::Linear).OnComplete([target] {
    if (auto* o = target.Get()) o->SetActive(false);
  });
}

}  // namespace tess

/*
 * Keeps a pulse going by chaining two scale tweens, the second of which calls StartAnima again on
 * completion.
 */
#include "ui/ObjTwinkle.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Actions.h"
#include "engine/ui/Tweens.h"

namespace tess {

ENGINE_COMPONENT(ObjTwinkle);
ENGINE_ACTION(ObjTwinkle, StartAnima);

void ObjTwinkle::Fields(engine::FieldList<ObjTwinkle>& f) { f.Add("AnimaKey", &ObjTwinkle::AnimaKey); }

void ObjTwinkle::StartAnima() {
  using engine::ui::Tweens;
  if (!AnimaKey.empty()) Tweens::Kill(AnimaKey);
  // The callbacks hold a weak pointer because a shared one would keep the count alive itself, and
  // the check made before touching this could never fail.
  const std::weak_ptr<int> alive = alive_;
  Tweens::Scale(gameObject(), 0.8f, 0.5f).SetId(AnimaKey).OnComplete([this, alive] {
    if (alive.expired()) return;
    Tweens::Scale(gameObject(), 1.0f, 0.5f).SetId(AnimaKey).OnComplete([this, alive] {
      if (!alive.expired()) StartAnima();
    });
  });
}

}  // namespace tess

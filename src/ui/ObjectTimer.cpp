/*
 * Adds up frame time and, once past ShowTime, zeroes the sum before hiding, so the next showing
 * gets its full time.
 */
#include "ui/ObjectTimer.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace tess {

ENGINE_COMPONENT(ObjectTimer);

void ObjectTimer::Fields(engine::FieldList<ObjectTimer>& f) { f.Add("ShowTime", &ObjectTimer::ShowTime); }

void ObjectTimer::Update() {
  _now_time += engine::Time::deltaTime();
  if (ShowTime < _now_time) {
    _now_time = 0;
    gameObject().SetActive(false);
  }
}

}  // namespace tess

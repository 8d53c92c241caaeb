/*
 * Turns queued pointer events into calls on handler components. Process takes the events in order
 * and keeps a state for each pointer: a press ray-casts and records who gets the press, click and
 * drag, moves may turn the press into a drag, and the release sends the closing calls and resets
 * the state. Receivers are found by climbing from the hit object through its parents, and their
 * handlers are looked up again for each event, so one disabled in between is passed over.
 */
#include "engine/ui/EventSystem.h"

#include <cmath>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

// The first object from o up through its parents with an active, enabled handler of type H.
template <class H>
GameObject* HandlerObject(GameObject* o) {
  for (; o != nullptr; o = o->parent()) {
    for (Component* c : o->Components()) {
      if (dynamic_cast<H*>(c) != nullptr && c->isActiveAndEnabled()) return o;
    }
  }
  return nullptr;
}

template <class H>
H* Handler(GameObject* o) {
  // Looks at this one object only, and accepts null so that callers can pass on a search that
  // found nothing.
  if (o == nullptr) return nullptr;
  for (Component* c : o->Components()) {
    if (auto* h = dynamic_cast<H*>(c); h != nullptr && c->isActiveAndEnabled()) return h;
  }
  return nullptr;
}

// Runs a handler; an action that throws is logged and the game goes on.
template <class F>
void Send(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(std::string("pointer ") + what + " failed: " + e.what());
  }
}

bool Inside(const CanvasSpace& space, const DrawnElement& e, Vec2 screen) {
  const ScreenRect r = space.ToScreen(e.graphic->transform().worldRect());
  // The clip counts too, so the part of an element hidden by a mask cannot be hit.
  return r.Contains(screen.x, screen.y) && e.clip.Contains(screen.x, screen.y);
}

void Down(PointerState& p, Vec2 screen) {
  const Vec2 world = CanvasRenderer::ToWorld(screen);
  GameObject* hit = EventSystem::Raycast(screen);
  PointerEventData data{world, {}, world, {}, 1, hit};
  p = PointerState{};
  p.down = true;
  p.press_world = p.last_world = world;
  p.eligible_for_click = true;
  GameObject* press = HandlerObject<IPointerDownHandler>(hit);
  GameObject* click = HandlerObject<IPointerClickHandler>(hit);
  // Without a down handler the press falls to the click receiver. Pressing a label inside a button
  // thus reaches the button, if the label has no handlers itself.
  p.press = Ref<GameObject>(press != nullptr ? press : click);
  p.click = Ref<GameObject>(click);
  p.drag = Ref<GameObject>(HandlerObject<IDragHandler>(hit));
  if (auto* h = Handler<IPointerDownHandler>(press)) Send("down", [&] { h->OnPointerDown(data); });
  if (auto* h = Handler<IInitializePotentialDragHandler>(p.drag.Get())) {
    Send("drag", [&] { h->OnInitializePotentialDrag(data); });
  }
}

void Move(PointerState& p, Vec2 screen) {
  if (!p.down) return;
  const Vec2 world = CanvasRenderer::ToWorld(screen);
  PointerEventData data{world, world - p.last_world, p.press_world, {}, 1, nullptr};
  p.last_world = world;
  IDragHandler* drag = Handler<IDragHandler>(p.drag.Get());
  // Without a drag receiver no distance cancels the click; only the place of release decides.
  if (drag == nullptr) return;
  if (!p.dragging) {
    const Vec2 d = world - p.press_world;
    // Measured from the press, not the last move: an offset of (6, 7) is about 9.2 and waits, (6,
    // 8) is 10 and starts the drag.
    if (std::hypot(d.x, d.y) < EventSystem::kDragThreshold) return;
    p.dragging = true;
    p.eligible_for_click = false;
    // The press goes to the drag now: a button under the finger lets go without a click.
    if (p.press.Get() != p.drag.Get()) {
      if (auto* up = Handler<IPointerUpHandler>(p.press.Get())) Send("up", [&] { up->OnPointerUp(data); });
      p.press.Reset();
    }
    // The first delta covers the whole way from the press, so the movement held back by the
    // threshold is not lost.
    data.delta = d;
    Send("drag", [&] { drag->OnBeginDrag(data); });
    return;
  }
  Send("drag", [&] { drag->OnDrag(data); });
}

void Up(InputState& input, PointerState& p, Vec2 screen) {
  if (!p.down) return;
  const Vec2 world = CanvasRenderer::ToWorld(screen);
  PointerEventData data{world, world - p.last_world, p.press_world, {}, 1, nullptr};
  if (auto* up = Handler<IPointerUpHandler>(p.press.Get())) Send("up", [&] { up->OnPointerUp(data); });
  if (p.eligible_for_click && p.click) {
    // The release is ray-cast afresh: a click needs the same receiver as the press, though the
    // graphic hit may differ.
    GameObject* now = HandlerObject<IPointerClickHandler>(EventSystem::Raycast(screen));
    if (now == p.click.Get()) {
      const double t = Time::time();
      // Each click renews the time, so clicks on one object at 1.0, 1.3 and 1.6 seconds count 1,
      // 2, 3; a next one at 2.0 starts again at 1.
      const bool again = input.last_click.Get() == now && t - input.last_click_time <= EventSystem::kDoubleClickTime;
      input.click_count = again ? input.click_count + 1 : 1;
      input.last_click = Ref<GameObject>(now);
      input.last_click_time = t;
      data.clickCount = input.click_count;
      if (auto* h = Handler<IPointerClickHandler>(now)) Send("click", [&] { h->OnPointerClick(data); });
    }
  }
  if (p.dragging) {
    if (auto* drag = Handler<IDragHandler>(p.drag.Get())) Send("drag", [&] { drag->OnEndDrag(data); });
  }
  // With down cleared, a stray move or release before the next press is ignored.
  p = PointerState{};
}

void Scroll(Vec2 screen, float steps) {
  GameObject* target = HandlerObject<IScrollHandler>(EventSystem::Raycast(screen));
  if (auto* h = Handler<IScrollHandler>(target)) {
    PointerEventData data{CanvasRenderer::ToWorld(screen), {}, {}, {0, steps}, 0, target};
    Send("scroll", [&] { h->OnScroll(data); });
  }
}

}  // namespace

void EventSystem::Push(const PointerEvent& e) { UiSystem::Get().input.pending.push_back(e); }

void EventSystem::ClickAt(Vec2 screen) {
  Push({PointerEvent::Type::Down, screen.x, screen.y, 0, 0});
  Push({PointerEvent::Type::Up, screen.x, screen.y, 0, 0});
}

void EventSystem::Click(const GameObject& object) {
  const ScreenRect r = CanvasRenderer::ToScreen(object.transform().worldRect());
  ClickAt({r.x + r.w / 2, r.y + r.h / 2});
}

void EventSystem::Drag(Vec2 from, Vec2 to, int steps) {
  Push({PointerEvent::Type::Down, from.x, from.y, 0, 0});
  // At least one step, which also keeps the division valid. From 0 to 100 in 5 steps the moves
  // land on 20, 40, 60, 80 and 100, so the release adds no movement.
  steps = std::max(1, steps);
  for (int i = 1; i <= steps; ++i) {
    const float k = static_cast<float>(i) / steps;
    Push({PointerEvent::Type::Move, from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k, 0, 0});
  }
  Push({PointerEvent::Type::Up, to.x, to.y, 0, 0});
}

void EventSystem::Wheel(Vec2 screen, float steps) {
  Push({PointerEvent::Type::Wheel, screen.x, screen.y, steps, 0});
}

GameObject* EventSystem::Raycast(Vec2 screen) {
  const CanvasSpace space = CanvasRenderer::Space();
  const auto elements = CanvasRenderer::Collect(space);
  // Drawing order runs back to front, so the search starts at the end and the first hit is the
  // front-most.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    if (it->raycast && Inside(space, *it, screen)) return &it->graphic->gameObject();
  }
  return nullptr;
}

void EventSystem::Process() {
  InputState& input = UiSystem::Get().input;
  while (!input.pending.empty()) {
    const PointerEvent e = input.pending.front();
    // Taken off the queue before it is handled; events that a handler pushes are still handled in
    // this same call.
    input.pending.pop_front();
    PointerState& p = input.pointers[e.pointer];
    const Vec2 at{e.x, e.y};
    switch (e.type) {
      case PointerEvent::Type::Down:
        Down(p, at);
        break;
      case PointerEvent::Type::Move:
        Move(p, at);
        break;
      case PointerEvent::Type::Up:
        Up(input, p, at);
        break;
      case PointerEvent::Type::Wheel:
        Scroll(at, e.wheel);
        break;
    }
  }
}

}  // namespace engine::ui

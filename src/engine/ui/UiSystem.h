#pragma once
// The toolkit's per-engine state and its steps in the frame: pointer input (input phase), tweens
// (animation), root canvases, layouts and scroll views (layout). The front end draws afterwards.
// Each new engine gets a fresh one, so tests start clean.

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Vec2.h"
#include "engine/ui/PointerEvent.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace engine::ui {

class LayoutGroup;
class ScrollRect;
class Tween;

struct LayoutState {
  struct Watched {
    Ref<LayoutGroup> group;
    Vec2 size;
  };
  std::vector<Ref<GameObject>> dirty;
  std::vector<Watched> groups;
};

struct PointerState {
  bool down = false;
  Vec2 press_world, last_world;
  Ref<GameObject> press;     // the object whose handler got the press
  Ref<GameObject> click;     // the object that would get the click
  Ref<GameObject> drag;      // the object that would get the drag
  bool dragging = false;
  bool eligible_for_click = false;
};

struct InputState {
  std::deque<PointerEvent> pending;   // canvas units, y down
  std::map<int, PointerState> pointers;
  Ref<GameObject> last_click;
  double last_click_time = -1;
  int click_count = 0;
};

struct ScreenState {
  int width = 720, height = 1280;  // pixels of the window or off-screen target
  int target_frame_rate = 60;
  bool keep_awake = false;
};

class UiSystem {
 public:
  // The current engine's toolkit, creating the engine when there is none.
  static UiSystem& Get();
  // The current one, or nullptr while no engine runs (or while one shuts down).
  static UiSystem* Current();

  UiSystem();
  ~UiSystem();
  static void Install(Engine& engine);

  LayoutState layout;
  InputState input;
  ScreenState screen;
  std::vector<std::shared_ptr<Tween>> tweens;
  std::vector<Ref<ScrollRect>> scroll_rects;
  std::set<std::string, std::less<>> missing_sounds;  // logged once each

 private:
  void RunLayout();
};

}  // namespace engine::ui

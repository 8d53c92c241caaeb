// What the toolkit costs per frame: the demo screen (a popup over a list of 200 rows, about 60
// texts in sight, counted as "texts") drawn in the software renderer at 720 x 1280, and a long list scrolled.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Snapshot.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using namespace engine::ui;

const engine::TempDataFolder benchFolder{true};

const std::string kDemo =
    (std::filesystem::path(TESS_ASSET_DIR).parent_path() / "tests" / "fixtures" / "ui" / "Demo.json").string();

struct Fresh {
  Fresh() {
    engine::Log::SetQuiet(true);
    engine::Engine::ResetInstance();
  }
  ~Fresh() { engine::Engine::ResetInstance(); }
};

// One whole frame: step, draw list, software rendering at the canvas resolution.
void Frame(engine::sdl::OffscreenTarget& target, DrawList& list) {
  engine::Engine::Instance().Step(1.0 / 60);
  CanvasRenderer::Build(list);
  target.Draw(list);
}

// Texts drawn in the frame: inside the canvas and their clip.
int TextsInSight() {
  const CanvasSpace space = CanvasRenderer::Space();
  int n = 0;
  for (const DrawnElement& e : CanvasRenderer::Collect(space)) {
    if (dynamic_cast<Text*>(e.graphic) == nullptr) continue;
    const ScreenRect r = space.ToScreen(e.graphic->transform().worldRect());
    n += !r.Intersect(e.clip).Intersect({0, 0, space.canvas.width, space.canvas.height}).Empty();
  }
  return n;
}

void BM_DemoFrame(benchmark::State& state) {
  Fresh fresh;
  Snapshot::Show(kDemo);
  engine::sdl::OffscreenTarget target(720, 1280);
  DrawList list;
  auto* scroll = GameObject::Find("Canvas/List")->GetComponent<ScrollRect>();
  const bool scrolling = state.range(0) != 0;
  for (int i = 0; i < 3; ++i) Frame(target, list);
  float y = 0;
  for (auto _ : state) {
    if (scrolling) {
      y = y > 0.95f ? 0 : y + 0.01f;
      scroll->SetVerticalNormalizedPosition(1 - y);
    }
    Frame(target, list);
  }
  state.counters["quads"] = static_cast<double>(list.Vertices().size() / 4);
  state.counters["texts"] = static_cast<double>(TextsInSight());
}
BENCHMARK(BM_DemoFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A list of n rows of 100 in a 600 x 1000 view, scrolled a little every frame. With the second
// argument 1 only the toolkit's own work is timed (draw list and rendering, no engine step), which
// must not grow with the rows out of sight.
void BM_ScrollLongList(benchmark::State& state) {
  Fresh fresh;
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>()->FitRoot();
  GameObject* view = GameObject::Create("View", canvas);
  view->transform().SetSizeDelta({600, 1000});
  GameObject* content = GameObject::Create("Content", view);
  content->transform().SetAnchors({0, 1}, {1, 1});
  content->transform().SetPivot({0.5f, 1});
  content->transform().SetSizeDelta({0, 0});
  auto* group = content->AddComponent<VerticalLayoutGroup>();
  group->childControlWidth = true;
  group->childForceExpandHeight = false;
  content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
  for (int i = 0; i < state.range(0); ++i) {
    GameObject* row = GameObject::Create("Row", content);
    row->transform().SetSizeDelta({10, 100});
    row->AddComponent<Image>()->SetSprite("Sprite/row");
    row->AddComponent<Button>();
    GameObject* label = GameObject::Create("Text", row);
    label->transform().SetAnchors({0, 0}, {1, 1});
    label->transform().SetSizeDelta({0, 0});
    label->AddComponent<Text>()->SetText("第" + std::to_string(i) + "行");
  }
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = engine::Ref<GameObject>(content);
  engine::sdl::OffscreenTarget target(720, 1280);
  DrawList list;
  for (int i = 0; i < 3; ++i) Frame(target, list);
  float y = 0.5f;
  const bool toolkit_only = state.range(1) != 0;
  for (auto _ : state) {
    y = y > 0.6f ? 0.5f : y + 0.0001f;
    scroll->SetVerticalNormalizedPosition(y);
    if (toolkit_only) {
      CanvasRenderer::Build(list);
      target.Draw(list);
    } else {
      Frame(target, list);
    }
  }
}
BENCHMARK(BM_ScrollLongList)->ArgsProduct({{500, 5000}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

// Frames only when the picture changed, in the real scene "main" and the game's own frame loop:
// a still screen draws nothing, each kind of change draws a frame, setting a value it already
// has draws none, and a frame the loop leaves out would have looked like the last one it built.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FrameLoop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "flow/GameControl.h"
#include "flow/StageManager.h"
#include "ui/FlowControl.h"
#include "ui/FormManager.h"
#include "ui/HubFixture.h"
#include "ui/PopupControl.h"
#include "ui/ReportUI.h"
#include "ui/UIManager.h"
#include "ui/VeskControl.h"

namespace hub_test {
namespace {

using engine::ui::DrawList;
using engine::ui::PointerEvent;

// The loop's output with no window: counts the frames presented; input and exposure on demand.
class CountingOutput : public engine::ui::FrameLoop::Output {
 public:
  bool WaitEvents(std::vector<PointerEvent>& out, double seconds) override {
    if (input.empty()) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    out.insert(out.end(), input.begin(), input.end());
    input.clear();
    return true;
  }
  bool TakeExposed() override { return std::exchange(exposed, false); }
  void PixelSize(int& w, int& h) const override {
    w = 720;
    h = 1280;
  }
  void Present(const DrawList&) override { ++presented; }

  std::vector<PointerEvent> input;
  bool exposed = false;
  int presented = 0;
};

class CanvasChangeTest : public HubFixture {
 protected:
  static engine::Engine& Engine() { return engine::Engine::Instance(); }

  // Steps until two seconds pass with nothing marked (the preface pauses 1.2 s between lines);
  // false if the screen never rests.
  bool Settle(double maxSeconds = 30) {
    constexpr int kQuiet = 120;
    int quiet = 0;
    for (double t = 0; t < maxSeconds && quiet < kQuiet; t += TestEngine::kFrame) {
      game().Step();
      quiet = Engine().TakeCanvasChanged() ? 0 : quiet + 1;
    }
    return quiet >= kQuiet;
  }

  // Frames the game's loop presents over the next steps, run at a quick rate to keep tests short.
  int FramesDrawn(int steps) {
    const int rate = engine::ui::Screen::targetFrameRate();
    engine::ui::Screen::SetTargetFrameRate(500);
    engine::ui::FrameLoop loop;
    int left = steps;
    const int before = output.presented;
    loop.Run(output, [&] { return left-- == 0; });
    engine::ui::Screen::SetTargetFrameRate(rate);
    return output.presented - before;
  }

  // The first life, entered from the preface's button, with its opening popups read and closed.
  void EnterFirstLife() {
    StartGame(0);
    ASSERT_TRUE(Settle());
    Click(std::string(kPrefac) + "/StartButton");
    ASSERT_TRUE(Visible("Canvas/StagePanel/Vesk"));
    CloseStagePanels();
  }
  void CloseStagePanels() {
    auto* stage = tess::StageManager::Instance();
    ASSERT_NE(stage, nullptr);
    for (int i = 0; i < 200 && tess::FormManager::Instance().CheckOpen(); ++i) {
      if (stage->PopupControl && stage->PopupControl->IsShow()) stage->PopupControl->Close();
      if (stage->FlowControl && stage->FlowControl->IsShow()) stage->FlowControl->Close();
      Watch(0.1);
    }
    ASSERT_FALSE(tess::FormManager::Instance().CheckOpen());
  }

  // Steps as the window would, building every frame: one the loop would leave out (nothing
  // marked) must look like the last one it built.
  void Watch(double seconds, const std::function<bool()>& done = {}) {
    for (double t = 0; t < seconds && !(done && done()); t += TestEngine::kFrame) {
      game().Step();
      const bool marked = Engine().TakeCanvasChanged();
      DrawList now;
      engine::ui::CanvasRenderer::Build(now);
      if (!marked) {
        ASSERT_TRUE(now == drawn_) << "a change went unmarked at game time " << engine::Time::time();
        ++unmarked_;
      }
      drawn_ = std::move(now);
    }
  }
  // A press through the input path, then the steps after it watched; the press itself draws.
  void PressAndWatch(std::string_view path, double seconds) {
    ASSERT_TRUE(Visible(path)) << path;
    engine::ui::EventSystem::Click(Object(path));
    game().Step();
    Engine().TakeCanvasChanged();
    engine::ui::CanvasRenderer::Build(drawn_);
    Watch(seconds);
  }

  CountingOutput output;
  DrawList drawn_;
  int unmarked_ = 0;
};

TEST_F(CanvasChangeTest, StillScreensDrawNothingAndTheHubOnlyItsCountdown) {
  StartGame(0);
  ASSERT_TRUE(Settle()) << "the preface comes to rest once its lines have risen";
  EXPECT_EQ(FramesDrawn(20), 0) << "the preface";

  Click(std::string(kPrefac) + "/StartButton");
  CloseStagePanels();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(FramesDrawn(20), 0) << "the in-life view";

  // The hub's free-coin countdown changes its text once a second and nothing else moves.
  ASSERT_TRUE(tess::GameControl::Instance()->ChangeView(tess::GameView::Start, 0));
  ASSERT_TRUE(Visible(kSpace));
  game().StepFrames(180);
  Engine().TakeCanvasChanged();
  int marked = 0;
  const auto& countdown = *Object(std::string(kSpace) + "/FreeCoin/Text").GetComponent<engine::ui::Text>();
  for (int frame = 0; frame < 180; ++frame) {
    const std::string before = countdown.text();
    game().Step();
    const bool changed = Engine().TakeCanvasChanged();
    EXPECT_EQ(changed, countdown.text() != before) << "frame " << frame << ": " << before;
    marked += changed ? 1 : 0;
  }
  EXPECT_GE(marked, 2);
  EXPECT_LE(marked, 4);
}

TEST_F(CanvasChangeTest, EachKindOfChangeDrawsAFrameAndTheSameValueAgainDrawsNone) {
  EnterFirstLife();
  for (int year = 0; year < 2; ++year) {
    PressAndWatch("Canvas/StagePanel/Vesk/Bottom/Next", 0.5);
    CloseStagePanels();
  }
  // A chronicle longer than its view, so it can scroll.
  for (int line = 0; line < 40; ++line) tess::StageManager::Instance()->VeskControl->ReportUI->Add("一年又过去了。");

  auto& vesk = Object("Canvas/StagePanel/Vesk");
  auto& name = *Object("Canvas/StagePanel/Vesk/Header/Name").GetComponent<engine::ui::Text>();
  auto& next = Object("Canvas/StagePanel/Vesk/Bottom/Next");
  auto& image = *next.GetComponent<engine::ui::Image>();
  auto& canvas = *Object("Canvas").GetComponent<engine::ui::Canvas>();
  auto& scroll = *Object("Canvas/StagePanel/Vesk/Report").GetComponent<engine::ui::ScrollRect>();
  auto& group = *vesk.AddComponent<engine::ui::CanvasGroup>();
  ASSERT_TRUE(Settle());

  struct Case {
    const char* what;
    std::function<void()> change;
    bool draws;
  };
  const engine::Vec2 at = next.transform().anchoredPosition();
  const std::vector<Case> cases = {
      {"a text", [&] { name.SetText(name.text() + "甲"); }, true},
      {"a font size", [&] { name.SetFontSize(name.fontSize() + 2); }, true},
      {"a colour", [&] { name.SetColor({1, 0, 0, 1}); }, true},
      {"a button's state tint", [&] { next.GetComponent<engine::ui::Button>()->SetInteractable(false); }, true},
      {"an image", [&] { image.SetSprite(""); }, true},
      {"an image's fill", [&] {
         image.SetType(engine::ui::Image::Type::Filled);
         image.SetFillAmount(0.5f);
       }, true},
      {"a rectangle's size", [&] { next.transform().SetSizeDelta(next.transform().sizeDelta() + engine::Vec2{8, 0}); }, true},
      {"a position", [&] { next.transform().SetAnchoredPosition(at + engine::Vec2{0, 20}); }, true},
      {"a scale", [&] { next.transform().SetLocalScale({0.9f, 0.9f}); }, true},
      {"an active flag", [&] { next.SetActive(false); }, true},
      {"a component's enabled flag", [&] { name.SetEnabled(false); }, true},
      {"the order of siblings", [&] { next.SetAsFirstSibling(); }, true},
      {"a group's alpha", [&] { group.SetAlpha(0.5f); }, true},
      {"a canvas's sorting", [&] { canvas.SetSorting(canvas.overrideSorting(), canvas.sortingOrder() + 1); }, true},
      {"a scroll position", [&] { scroll.SetVerticalNormalizedPosition(0.5f); }, true},
      {"the same text", [&] { name.SetText(name.text()); }, false},
      {"the same colour", [&] { name.SetColor(name.color()); }, false},
      {"the same position", [&] { next.transform().SetAnchoredPosition(next.transform().anchoredPosition()); }, false},
      {"an active object activated", [&] { vesk.SetActive(true); }, false},
      {"the last sibling put last", [&] { vesk.GetChild(vesk.childCount() - 1)->SetAsLastSibling(); }, false},
      {"the same alpha", [&] { group.SetAlpha(0.5f); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_EQ(FramesDrawn(1), c.draws ? 1 : 0);
    EXPECT_EQ(FramesDrawn(3), 0) << "and then nothing";
  }
  next.SetActive(true);

  // Something that moves over time draws at every step until it rests.
  engine::ui::Tweens::MoveY(next, at.y + 100, 0.5f);
  int drawn = 0;
  for (int i = 0; i < 5; ++i) {
    game().Step();
    drawn += FramesDrawn(1);
  }
  EXPECT_EQ(drawn, 5) << "a tween";
  ASSERT_TRUE(Settle());
  tess::UIManager::Instance()->ShowTextWrite("春风又绿江南岸，明月何时照我还。", {});
  drawn = 0;
  for (int i = 0; i < 10; ++i) {
    game().Step(0.1);  // one character every WriteInter
    drawn += FramesDrawn(1);
  }
  EXPECT_EQ(drawn, 10) << "a story typing itself out";
}

TEST_F(CanvasChangeTest, InputAndAnUncoveredWindowDrawAFrame) {
  StartGame(0);
  ASSERT_TRUE(Settle());
  output.input.push_back({PointerEvent::Type::Move, 10, 10, 0, 0});
  EXPECT_EQ(FramesDrawn(1), 1) << "input";
  output.exposed = true;
  EXPECT_EQ(FramesDrawn(1), 1) << "uncovered or resized";
}

TEST_F(CanvasChangeTest, AFrameTheLoopLeavesOutLooksLikeTheLastOneBuilt) {
  StartGame(0);
  engine::ui::CanvasRenderer::Build(drawn_);
  Engine().TakeCanvasChanged();
  Watch(30, [&] { return Visible(std::string(kPrefac) + "/StartButton"); });  // the preface's lines rise
  PressAndWatch(std::string(kPrefac) + "/StartButton", 4);  // the first life's opening story
  CloseStagePanels();
  for (int year = 0; year < 4; ++year) {
    PressAndWatch("Canvas/StagePanel/Vesk/Bottom/Next", 3);  // popups grow, toasts rise and fade
    CloseStagePanels();
  }
  tess::UIManager::Instance()->ShowTextRoll("一则消息从右边滑进来，停一停，又从左边滑出去。");
  tess::UIManager::Instance()->ShowTextWrite("春风又绿江南岸。", {});
  Watch(8);
  EXPECT_GT(unmarked_, 600) << "most frames were left out";
}

}  // namespace
}  // namespace hub_test

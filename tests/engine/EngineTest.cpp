/*
 * Checks the frame loop: which phase runs when, how the clock moves, and what happens when systems
 * are removed, throw or ask to quit. Probes write their names to a shared list as they run, and
 * the tests compare that list after stepping the engine by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

using engine::Engine;
using engine::Phase;
using testing::ElementsAre;

namespace {

// Shared by the component and the phase probes, which can't reach the fixture; its constructor
// empties the list before each test.
std::vector<std::string> order;

class Stepper : public engine::Component {
 protected:
  // Starts a coroutine and a call with no delay, so one component shows where both fall within a
  // frame.
  void Start() override {
    order.push_back("Start");
    StartCoroutine(Ticks());
    Invoke("call", 0, [] { order.push_back("delayed"); });
  }
  void Update() override { order.push_back("Update"); }
  void LateUpdate() override { order.push_back("LateUpdate"); }

 private:
  static engine::Routine Ticks() {
    for (;;) {
      // Yields before its first entry, so "routine" is missing from the first frame and appears
      // after Update in the second.
      co_yield nullptr;
      order.push_back("routine");
    }
  }
};

int installs = 0;
// Registers itself when the program starts, so it counts the engines of other tests too. Tests
// must compare with an earlier value and not with a fixed number.
const engine::SystemInstaller countInstalls([](Engine&) { ++installs; });

class EngineTest : public testing::Test {
 protected:
  EngineTest() { order.clear(); }
  void AddPhaseProbes() {
    // Added out of order on purpose: if systems ran in the order they were added, the expected
    // lists wouldn't match.
    for (auto [phase, name] : {std::pair{Phase::Render, "render"}, std::pair{Phase::Input, "input"},
                               std::pair{Phase::Layout, "layout"}, std::pair{Phase::Animation, "animation"},
                               std::pair{Phase::EndOfFrame, "end"}}) {
      Engine::Instance().AddSystem(phase, name, [name = std::string(name)] { order.push_back(name); });
    }
  }
  TestEngine game;
};

TEST_F(EngineTest, OneStepRunsEveryPhaseInOrder) {
  AddPhaseProbes();
  engine::GameObject::Create("Stepper")->AddComponent<Stepper>();
  game.Step();
  EXPECT_THAT(order, ElementsAre("input", "Start", "Update", "delayed", "LateUpdate", "animation", "layout",
                                 "render", "end"));
  order.clear();
  game.Step();
  EXPECT_THAT(order, ElementsAre("input", "Update", "routine", "LateUpdate", "animation", "layout", "render",
                                 "end"));
}

TEST_F(EngineTest, ClockAdvancesByEachStep) {
  EXPECT_EQ(engine::Time::frameCount(), 0);
  game.Step(0.25);
  game.Step(0.5);
  EXPECT_EQ(engine::Time::frameCount(), 2);
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.5f);
  EXPECT_DOUBLE_EQ(engine::Time::time(), 0.75);
}

TEST_F(EngineTest, InstallersRunOnEveryFreshEngine) {
  const int before = installs;
  Engine::ResetInstance();
  Engine::Instance();
  EXPECT_EQ(installs, before + 1);
}

TEST_F(EngineTest, SystemsCanBeRemovedEvenWhileRunning) {
  auto& e = Engine::Instance();
  // Captured by reference because the id isn't known until the second system is added below; the
  // lambda first runs after that.
  Engine::SystemId second = 0;
  e.AddSystem(Phase::Layout, "first", [&] {
    order.push_back("first");
    e.RemoveSystem(second);
  });
  second = e.AddSystem(Phase::Layout, "second", [] { order.push_back("second"); });
  game.StepFrames(2);
  // The second system never runs, although it was registered when the first frame began. In the
  // second frame the removal is repeated for an id already gone, which does no harm.
  EXPECT_THAT(order, ElementsAre("first", "first"));
}

TEST_F(EngineTest, FailingSystemIsLoggedAndTheFrameGoesOn) {
  AddPhaseProbes();
  Engine::Instance().AddSystem(Phase::Input, "broken", [] { throw std::runtime_error("no input"); });
  LogCapture log;
  game.Step();
  EXPECT_EQ(log.Count("system broken: no input"), 1u);
  // The last phase still runs after the failure in the input phase.
  EXPECT_EQ(order.back(), "end");
}

TEST_F(EngineTest, QuitIsAskedNotForced) {
  EXPECT_FALSE(Engine::Instance().quitRequested());
  Engine::Instance().Quit();
  EXPECT_TRUE(Engine::Instance().quitRequested());
  game.Step();  // the loop decides when to stop
}

}  // namespace

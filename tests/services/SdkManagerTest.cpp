/*
 * Drives the service flows: lists of steps, each with a kind and the names of the services it
 * concerns, run by Load and Work. Kind 1 creates and initialises handlers, kind 2 calls them, and
 * a step ends when its last handler has reported back. Fake handlers write to a journal, so the
 * tests can compare the exact order of steps. The later tests cover what happens with broken
 * configuration, where some errors let the flow complete and others hold it.
 */
#include "services/SdkManager.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "services/SdkFixture.h"

namespace {

using engine::Log;
using testing_support::FakeJournal;
using Journal = std::vector<std::string>;

class SdkManagerTest : public testing_support::SdkFixture {};

// "a" reports back at once, while "b" and "c" wait until the test calls Back(). This lets a test
// stop a flow in the middle of a step.
constexpr const char* kChnlAB =
    R"({"plat": 1, "chnl": "10002", "game": 10005,
        "a": {"hdlr": "FakeSync", "name": "a"}, "b": {"hdlr": "FakeLater", "name": "b"},
        "c": {"hdlr": "FakeLater", "name": "c"}, "agrt": {"hdlr": "FakeAgrt"}})";

TEST_F(SdkManagerTest, InitReadsTheIdsAndCreatesThePersistentController) {
  auto& sdk = Start(R"({"load": [], "work": []})", kChnlAB);
  ASSERT_TRUE(sdk.IsInited());
  ASSERT_NE(tess::ChnlControl::Instance(), nullptr);
  EXPECT_EQ(sdk.chnl_ctrl(), tess::ChnlControl::Instance());
  EXPECT_EQ(ctrl().gameObject().name(), "SDK");
  EXPECT_EQ(ctrl().Plat(), 1);
  EXPECT_EQ(ctrl().Chnl(), 10002);  // a string of digits reads as the number
  EXPECT_EQ(ctrl().Game(), 10005);
  EXPECT_FALSE(sdk.LoadExecuted());
}

TEST_F(SdkManagerTest, TwoStepFlowRunsInOrderAndCompletesOnce) {
  // The kind is given once as a number and once as a string of digits; both must be accepted.
  auto& sdk = Start(R"({"load": [{"kind": 1, "servs": ["a", "b"]}, {"kind": "2", "servs": ["a", "b"]}]})", kChnlAB);
  int ends = 0;
  sdk.Load([&] {
    EXPECT_TRUE(sdk.LoadCompleted());
    ++ends;
  });
  EXPECT_TRUE(sdk.LoadExecuted());
  EXPECT_EQ(FakeJournal::Lines(), (Journal{"Init a", "Init b"}));
  // "a" has finished, but "b" has not, so the first step is still open.
  EXPECT_EQ(ends, 0);

  // Ends the first step, and the second starts inside this very call: both "Call" lines are in the
  // journal when Back() returns.
  ctrl().Get("b")->Back();
  EXPECT_EQ(FakeJournal::Lines(), (Journal{"Init a", "Init b", "Call a", "Call b"}));
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(sdk.LoadCompleted());

  ctrl().Get("b")->Back();
  ctrl().Get("b")->Back();  // nothing pending any more
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(sdk.LoadCompleted());

  int again = 0;
  // A flow runs once. The second Load neither calls its callback nor adds to the four journal
  // lines.
  sdk.Load([&] { ++again; });
  EXPECT_EQ(again, 0);
  EXPECT_EQ(FakeJournal::Lines().size(), 4u);
}

TEST_F(SdkManagerTest, NextStepWaitsForTheLastServiceOfAStep) {
  // The synchronous "a" stands between two waiting services, so neither its early end nor the end
  // of "b" may be taken for the end of the step.
  auto& sdk = Start(R"({"work": [{"kind": 1, "servs": ["b", "a", "c"]}, {"kind": 2, "servs": ["a"]}]})", kChnlAB);
  int ends = 0;
  sdk.Work([&] { ++ends; });
  ctrl().Get("b")->Back();
  EXPECT_EQ(FakeJournal::Lines(), (Journal{"Init b", "Init a", "Init c"}));
  ctrl().Get("c")->Back();
  EXPECT_EQ(FakeJournal::Lines(), (Journal{"Init b", "Init a", "Init c", "Call a"}));
  // "Call a" finishes at once, so the flow ends within the last Back().
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(sdk.WorkExecuted());
  EXPECT_FALSE(sdk.LoadCompleted());
}

TEST_F(SdkManagerTest, SynchronousFlowCompletesBeforeLoadReturns) {
  // "none" has no entry in the channel resource and is passed over; the step without services ends
  // at once. Neither may hold the flow.
  auto& sdk = Start(R"({"load": [{"kind": 1, "servs": ["a", "none"]}, {"kind": 1, "servs": []},
                                 {"kind": 2, "servs": ["a", "none"]}]})",
                    kChnlAB);
  bool ended = false;
  sdk.Load([&] { ended = true; });
  EXPECT_TRUE(ended);
  EXPECT_EQ(FakeJournal::Lines(), (Journal{"Init a", "Call a"}));
}

TEST_F(SdkManagerTest, IgnoredServiceIsSkippedByCallStepsButCreatedByInitSteps) {
  sdk().AddIgnoredFlowServer("agrt");
  // "a" is named only in the call step, so no handler was ever created for it and its call is
  // passed over as well.
  Start(R"({"load": [{"kind": 1, "servs": ["agrt"]}, {"kind": 2, "servs": ["agrt", "a"]}]})", kChnlAB);
  bool ended = false;
  sdk().Load([&] { ended = true; });
  EXPECT_TRUE(ended);
  EXPECT_NE(ctrl().Get("agrt"), nullptr);
  EXPECT_TRUE(FakeJournal::Lines().empty());
  EXPECT_TRUE(Logged(Log::Level::Info, "跳过流程 Call: agrt"));
  // Reached from the game the handler still answers.
  ctrl().CallAgrt();
  EXPECT_EQ(FakeJournal::Lines().back(), "Call agrt");
}

TEST_F(SdkManagerTest, InitStepRunAgainReplacesTheRegisteredHandler) {
  auto& sdk = Start(R"({"load": [{"kind": 1, "servs": ["a"]}], "work": [{"kind": 1, "servs": ["a"]}]})", kChnlAB);
  sdk.Load();
  tess::ServHandler* first = ctrl().Get("a");
  sdk.Work();
  EXPECT_NE(ctrl().Get("a"), first);
  // The first handler stays on the object as a component; only the registration under "a" moves to
  // the new one.
  EXPECT_EQ(ctrl().gameObject().GetComponents<testing_support::FakeSync>().size(), 2u);
}

TEST_F(SdkManagerTest, MissingOrBrokenResourcesLogAndLoadStillCompletes) {
  struct Case {
    const char* flow;  // nullptr: no resource
    const char* chnl;
    const char* error;
    // Whether the "SDK" object exists afterwards. A missing channel resource fails before the
    // object is created, one with wrong content only after it.
    bool sdkObject;
  };
  const Case cases[] = {
      {nullptr, "{}", "流程配置错误", false},
      {"[1, 2]", "{}", "流程配置错误", false},
      {"not json", "{}", "流程配置错误", false},
      {R"({"load": []})", nullptr, "渠道配置错误", false},
      {R"({"load": []})", "[]", "渠道配置错误", true},
      {R"({"load": []})", R"({"plat": 1, "chnl": 2})", "\"game\"", true},
      {R"({"load": []})", R"({"plat": 1, "chnl": 2.5, "game": 3})", "\"chnl\"", true},
      {R"({"load": []})", R"({"plat": "one", "chnl": 2, "game": 3})", "\"plat\"", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.flow ? c.flow : "-") + " / " + (c.chnl ? c.chnl : "-"));
    // Each case needs a manager that has not run Init and a scene without the "SDK" object of the
    // case before.
    engine::Engine::ResetInstance();
    tess::SdkManager::ResetInstance();
    // Removes the resources of the previous case, as a nullptr in this one means that the file
    // must not exist.
    std::filesystem::remove_all(assets_);
    std::filesystem::create_directories(assets_);
    engine_.ClearLines();
    if (c.flow) WriteResource("flow", c.flow);
    if (c.chnl) WriteResource("chnl", c.chnl);
    sdk().Init();
    EXPECT_FALSE(sdk().IsInited());
    EXPECT_TRUE(Logged(Log::Level::Error, c.error));
    EXPECT_EQ(engine::GameObject::Find("SDK") != nullptr, c.sdkObject);
    int ends = 0;
    sdk().Load([&] { ++ends; });
    sdk().Work([&] { ++ends; });
    // Without a usable configuration both flows report their end at once, so a caller waiting for
    // them goes on.
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(sdk().LoadCompleted());
  }
}

TEST_F(SdkManagerTest, MalformedStepStopsItsFlow) {
  const char* steps[] = {
      "5",
      R"({"servs": ["a"]})",
      R"({"kind": 1})",
      R"({"kind": 1, "servs": "a"})",
      R"({"kind": "x", "servs": ["a"]})",
      R"({"kind": 1.5, "servs": ["a"]})",
  };
  for (const char* step : steps) {
    SCOPED_TRACE(step);
    engine::Engine::ResetInstance();
    tess::SdkManager::ResetInstance();
    FakeJournal::Clear();
    engine_.ClearLines();
    // The malformed step stands between two good ones. Steps count from 0, so the error names step
    // 1, and "Init a" without "Call a" shows that the flow stopped there.
    Start(std::string(R"({"load": [{"kind": 1, "servs": ["a"]}, )") + step + R"(, {"kind": 2, "servs": ["a"]}]})",
          kChnlAB);
    bool ended = false;
    sdk().Load([&] { ended = true; });
    EXPECT_FALSE(ended);
    EXPECT_FALSE(sdk().LoadCompleted());
    EXPECT_EQ(FakeJournal::Lines(), (Journal{"Init a"}));
    EXPECT_TRUE(Logged(Log::Level::Error, "流程配置错误: step 1"));
  }
}

TEST_F(SdkManagerTest, FlowThatIsNoArrayStopsWithAnError) {
  // "load" is an object instead of an array and "work" is absent. Both are errors that hold their
  // flow, each logged with its key.
  auto& sdk = Start(R"({"load": {"kind": 1}})", kChnlAB);
  bool ended = false;
  sdk.Load([&] { ended = true; });
  sdk.Work([&] { ended = true; });
  EXPECT_FALSE(ended);
  EXPECT_TRUE(Logged(Log::Level::Error, "\"load\""));
  EXPECT_TRUE(Logged(Log::Level::Error, "\"work\""));
}

TEST_F(SdkManagerTest, MissingHandlerArgumentHoldsTheFlowWithAnError) {
  // "x" lacks the argument and "y" gives it as 0. The step does not complete, and the log names
  // the key.
  auto& sdk = Start(R"({"load": [{"kind": 1, "servs": ["x", "y"]}]})",
                    R"({"plat": 1, "chnl": 2, "game": 3,
                        "x": {"hdlr": "FakeNeedsArg"}, "y": {"hdlr": "FakeNeedsArg", "needed": 0}})");
  bool ended = false;
  sdk.Load([&] { ended = true; });
  EXPECT_FALSE(ended);
  EXPECT_TRUE(Logged(Log::Level::Error, "\"needed\""));
}

}  // namespace

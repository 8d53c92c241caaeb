#include <gtest/gtest.h>

#include <string>

#include "KitFixture.h"
#include "engine/ui/Text.h"
#include "ui/FlowControl.h"

namespace {

using engine::GameObject;
using tess::FlowControl;

// Steps are whole quarters of a second, so reveal times fall exactly on frames.
constexpr double kQuarter = 0.25;

class FlowControlTest : public kit_test::KitFixture {
 protected:
  FlowControlTest() : flow(*Build("Prefab/Flow")->GetComponent<FlowControl>()) {}

  std::string Content() const { return flow.ContentText->text(); }
  float BoxHeight() const { return flow.ListControl->gameObject().parent()->transform().rect().height; }
  bool ButtonsInReach() const { return BoxHeight() > flow.DefaultHeight; }
  // A three-line story with one button that closes it.
  void Story(int& pressed) {
    flow.Open(std::nullopt, [] {});
    flow.SetTitle("FormBtn_Accept")
        .AddContent("第一行")
        .AddContent(std::vector<std::string>{"第二行", "FormBtn_Know"})
        .AddButton("FormBtn_Know", [&] {
          ++pressed;
          flow.Close();
        })
        .StartShow();
  }

  FlowControl& flow;
};

TEST_F(FlowControlTest, LinesAppearShowInterApartAndTheButtonsComeAfterTheLast) {
  ASSERT_FLOAT_EQ(flow.ShowInter, 0.5f);
  int pressed = 0;
  Story(pressed);
  EXPECT_EQ(Content(), "第一行\n");  // the first line at once
  EXPECT_FLOAT_EQ(BoxHeight(), flow.DefaultHeight - 10);
  GameObject& button = *flow.ListControl->GetChild(0);

  game.Step(kQuarter);
  EXPECT_EQ(Content(), "第一行\n");
  game.Step(kQuarter);  // 0.5 s
  EXPECT_EQ(Content(), "第一行\n第二行\n");
  game.Step(2 * kQuarter);  // 1.0 s: the key is looked up
  EXPECT_EQ(Content(), "第一行\n第二行\n知道了\n");
  EXPECT_FALSE(ButtonsInReach());

  // Out of reach, a press on the button's place does nothing.
  engine::ui::EventSystem::Click(button);
  game.Step(kQuarter);  // 1.25 s
  EXPECT_EQ(pressed, 0);
  game.Step(kQuarter);  // 1.5 s
  EXPECT_TRUE(ButtonsInReach());
  EXPECT_FLOAT_EQ(BoxHeight(), flow.DefaultHeight + flow.ListControl->transform().rect().height);
  Click(button);
  EXPECT_EQ(pressed, 1);
  EXPECT_FALSE(flow.IsShow());
}

TEST_F(FlowControlTest, HidingDiscardsTheLinesNotYetShown) {
  int pressed = 0;
  Story(pressed);
  game.Step(2 * kQuarter);
  flow.Hide();
  EXPECT_EQ(flow.PendingLines(), 0u);
  game.StepFrames(8, kQuarter);
  EXPECT_EQ(Content(), "第一行\n第二行\n");
  EXPECT_TRUE(ButtonsInReach());  // the step already scheduled only resized it
}

TEST_F(FlowControlTest, ANewStoryMidRevealKeepsItsOwnPace) {
  int pressed = 0;
  Story(pressed);
  game.Step(kQuarter);
  flow.Close();  // the close button, say, in the middle of the reveal
  flow.Open();
  EXPECT_EQ(Content(), "");
  EXPECT_EQ(flow.ButtonCount(), 0);
  flow.AddContent(std::vector<std::string>{"甲", "乙", "丙"}).StartShow();
  game.Step(kQuarter);  // the old reveal's step would have fallen here
  EXPECT_EQ(Content(), "甲\n");
  game.Step(kQuarter);
  EXPECT_EQ(Content(), "甲\n乙\n");
  game.Step(2 * kQuarter);
  EXPECT_EQ(Content(), "甲\n乙\n丙\n");
  EXPECT_FALSE(ButtonsInReach());
  game.Step(2 * kQuarter);
  EXPECT_TRUE(ButtonsInReach());
}

TEST_F(FlowControlTest, AStoryLooksLikeAPage) {
  int pressed = 0;
  flow.Open();
  flow.SetTitle("FormInfo_MasterStart_Title")
      .AddContent(std::vector<std::string>{"你生于寒门，父亲是个教书先生。", "三岁那年，一场大水冲走了家里的田。",
                                           "母亲带着你投奔舅家，寄人篱下。", "七岁，你第一次摸到了书。"})
      .AddButton("FormBtn_Know", [&] { ++pressed; })
      .StartShow();
  game.StepFrames(10, kQuarter);
  Look("flow", *flow.ListControl->gameObject().parent());
}

}  // namespace

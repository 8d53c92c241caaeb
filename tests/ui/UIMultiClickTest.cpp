/*
 * Checks that quick presses add up to one event and that a pause starts the count again.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "support/TestEngine.h"
#include "ui/UIMultiClick.h"

namespace {

TEST(UIMultiClickTest, FiveQuickClicksRaiseOnceAndASlowOneStartsAgain) {
  TestEngine game;
  auto* object = engine::GameObject::Create("Logo");
  auto* button = object->AddComponent<engine::ui::Button>();
  auto* multi = object->AddComponent<tess::UIMultiClick>();
  multi->ClickCount = 5;
  int raised = 0;
  multi->OnMultiClick.AddListener([&] { ++raised; });
  game.Step(1.0);
  // The presses are 0.4 s apart, within the limit. The fifth raises the event and sets the count
  // back to 0, so the next press begins a new series.
  for (int i = 0; i < 5; ++i) {
    button->Press();
    game.StepFrames(4, 0.1);
  }
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(multi->Count(), 0);
  button->Press();
  button->Press();
  game.StepFrames(6, 0.1);
  button->Press();
  EXPECT_EQ(multi->Count(), 1) << "a gap of 0.6 s restarts at 1";
  game.StepFrames(5, 0.1);
  button->Press();
  EXPECT_EQ(multi->Count(), 2) << "0.5 s still counts";
  EXPECT_EQ(raised, 1);
}

}  // namespace

/*
 * Tests the toast, the marquee, the typewriter and the panel scaling in the real main scene. The
 * fixture goes through the start-up, takes the UIManager and keeps the toast's box, whose height,
 * alpha and active flag show how far the effect has come. Tests then advance the game in steps of
 * a tenth of a second and check the state around each change. The singleton and the scene must be
 * ready first, so SetUp stops at the first thing missing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "flow/StartupFixture.h"
#include "ui/TextFloat.h"
#include "ui/TextRoll.h"
#include "ui/TextWrite.h"
#include "ui/UIManager.h"

namespace {

using engine::GameObject;

constexpr double kTenth = 0.1;

// The toast layer of the real scene "main", reached through the real start-up.
class ToastTest : public flow_test::StartupFixture {
 protected:
  void SetUp() override {
    game().LoadScene("load");
    ASSERT_TRUE(RunToMain());
    ui = tess::UIManager::Instance();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->TextFloat && ui->TextWrite && ui->TextRoll) << "the scene binds all three effects";
    box = &ui->TextFloat->gameObject();
  }

  float Y() const { return box->transform().localPosition().y; }
  float Alpha() const { return box->GetComponent<engine::ui::CanvasGroup>()->alpha(); }
  std::string Shown() const { return ui->TextFloat->ShownText()->text(); }

  tess::UIManager* ui = nullptr;
  GameObject* box = nullptr;
};

TEST_F(ToastTest, AToastRisesFadesAndHidesAfterItsTime) {
  const float start = Y();
  EXPECT_FALSE(box->activeSelf());
  ui->ShowTextFloat("钱财不足");
  EXPECT_TRUE(box->activeSelf());
  EXPECT_EQ(Shown(), "钱财不足");
  game().StepFrames(10, kTenth);  // 1 s
  EXPECT_GT(Y(), start);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  game().StepFrames(8, kTenth);  // 1.8 s
  EXPECT_LT(Alpha(), 0.5f);
  EXPECT_TRUE(box->activeSelf());
  game().StepFrames(3, kTenth);  // past 2 s
  EXPECT_FALSE(box->activeSelf());
  // The end height is FloatDist itself, not the starting height plus FloatDist.
  EXPECT_FLOAT_EQ(Y(), ui->TextFloat->FloatDist);
}

TEST_F(ToastTest, ANewToastReplacesTheOldAndRisesForTheWholeTime) {
  const float start = Y();
  ui->ShowTextFloat("第一条");
  game().StepFrames(5, kTenth);
  ui->ShowTextFloat("");  // ignored: the running toast goes on
  EXPECT_EQ(Shown(), "第一条");
  EXPECT_GT(Y(), start);

  tess::UIManager::Toast("第二条");
  EXPECT_EQ(Shown(), "第二条");
  EXPECT_FLOAT_EQ(Y(), start);  // back at the start at once
  EXPECT_FLOAT_EQ(Alpha(), 1);
  // The second toast has run for 1.8 s here and is still up; three more steps bring it to 2.1 s,
  // past its own end.
  game().StepFrames(18, kTenth);  // 2.3 s after the first: the first rise would be over
  EXPECT_TRUE(box->activeSelf());
  game().StepFrames(3, kTenth);
  EXPECT_FALSE(box->activeSelf());
}

TEST_F(ToastTest, TheBoxIsTwentyWiderThanItsTextAndAlways88High) {
  for (const std::string text : {"好", "钱财加一千，声望加十，精力减五，名誉加二", "ok"}) {
    ui->ShowTextFloat(text);
    const auto* label = ui->TextFloat->ShownText();
    EXPECT_FLOAT_EQ(box->transform().rect().width, label->preferredWidth() + 20) << text;
    EXPECT_FLOAT_EQ(box->transform().rect().height, 88) << text;
  }
}

TEST_F(ToastTest, AToastDoesNotTakeThePressesBelowIt) {
  ui->ShowTextFloat("提示");
  game().Step();
  const auto r = box->transform().worldRect();
  // The canvas is 720 x 1280 with its origin in the middle; presses are y down from the top.
  GameObject* hit = engine::ui::EventSystem::Raycast({r.x + r.width / 2 + 360, 640 - (r.y + r.height / 2)});
  // The path is printed only on failure, and failure needs a hit, so the null case never reaches
  // hit->Path().
  EXPECT_TRUE(hit == nullptr || (hit != box && !hit->IsChildOf(*box))) << hit->Path();
}

TEST_F(ToastTest, TheMarqueeShowsQueuedTextsInTurnAndHoldsLongOnesLonger) {
  tess::TextRoll& roll = *ui->TextRoll;
  struct Case {
    std::string text;
    float hold;
  };
  // Nine characters and two characters both hold for 3 s, so short texts share a minimum; fifteen
  // hold for 5 s.
  for (const Case& c : std::vector<Case>{{"十个字的一句话正好", 3}, {"一二三四五六七八九十一二三四五", 5}, {"a😀", 3}}) {
    EXPECT_FLOAT_EQ(roll.HoldTime(c.text), c.hold) << c.text;
  }

  const GameObject& strip = roll.gameObject();
  roll.Show("一二三四五六七八九十一二三四五");  // 15 characters: holds 5 s
  roll.Show("再来一条");
  EXPECT_TRUE(strip.activeSelf());
  // The text being shown has already left the queue, so two calls leave one waiting.
  EXPECT_EQ(roll.Queued(), 1u);
  const auto* text = strip.FindChild("Text")->GetComponent<engine::ui::Text>();
  EXPECT_EQ(text->text(), "一二三四五六七八九十一二三四五");
  game().StepFrames(11, kTenth);  // in by 1 s
  EXPECT_FLOAT_EQ(text->transform().localPosition().x, 0);
  game().StepFrames(48, kTenth);  // 5.9 s: still held
  EXPECT_FLOAT_EQ(text->transform().localPosition().x, 0);
  game().StepFrames(2, kTenth);  // the hold ends at 6 s
  EXPECT_LT(text->transform().localPosition().x, 0);
  EXPECT_EQ(text->text(), "一二三四五六七八九十一二三四五");
  game().StepFrames(11, kTenth);  // out by 1 s: the next one starts
  EXPECT_EQ(text->text(), "再来一条");
  // The second text has 4 characters: 1 s in, 3 s held and 1 s out make 5 s, so after 5.5 s the
  // queue is empty and the strip hides.
  game().StepFrames(55, kTenth);
  EXPECT_FALSE(strip.activeSelf());
}

TEST_F(ToastTest, TheTypewriterWritesACharacterAtATimeThenCallsOnce) {
  tess::TextWrite& writer = *ui->TextWrite;
  int done = 0;
  ui->ShowTextWrite("春风😀", [&] { ++done; });
  // The first character is there at once, before any step; each tenth of a second then adds one.
  // The emoji takes several bytes and must arrive whole.
  EXPECT_EQ(writer.Written(), "春");
  game().Step(kTenth);
  EXPECT_EQ(writer.Written(), "春风");
  game().Step(kTenth);
  EXPECT_EQ(writer.Written(), "春风😀");  // never half a character
  EXPECT_TRUE(writer.gameObject().activeSelf());
  game().StepFrames(3, kTenth);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(writer.gameObject().activeSelf());
}

TEST_F(ToastTest, PanelsScaleInAndOut) {
  GameObject& panel = *game().Find("Canvas/StartPanel/Space");
  panel.SetActive(false);
  // The 0.3 is a scale, not a time: showing starts from it and grows to 1, hiding shrinks back to
  // it and then switches the panel off.
  tess::UIManager::ShowPanelScale(panel, 0.3f);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_FLOAT_EQ(panel.transform().localScale().x, 0.3f);
  game().StepFrames(4, kTenth);
  EXPECT_FLOAT_EQ(panel.transform().localScale().x, 1);
  tess::UIManager::HidePanelScale(panel, 0.3f);
  game().StepFrames(4, kTenth);
  EXPECT_FLOAT_EQ(panel.transform().localScale().x, 0.3f);
  EXPECT_FALSE(panel.activeSelf());
}

}  // namespace

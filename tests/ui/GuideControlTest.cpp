/*
 * Walks a guide of two steps, each ending when its own button is pressed. During a step the button
 * is lifted above the background on a canvas of its own, and any hint is shown at its place. The
 * last press hides the background, calls the end action and stores that the guide is finished. A
 * key without a guide is logged and goes straight to the end action.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"
#include "ui/GuideControl.h"

namespace {

using engine::GameObject;
using engine::Ref;

class GuideControlTest : public testing::Test {
 protected:
  GuideControlTest() {
    auto* root = GameObject::Create("Canvas");
    root->AddComponent<engine::ui::Canvas>();
    bg = GameObject::Create("Bg", root);
    bg->SetActive(false);
    pointer = GameObject::Create("Pointer", root);
    pointer->AddComponent<engine::ui::Image>();
    pointer->SetActive(false);
    first = Button("Next", root, {100, 200});
    second = Button("Open", root, {-50, 0});
    hint = GameObject::Create("Hint", root);
    hint->SetActive(false);
    // The canvas sleeps while the guide is added and filled, and waking it at the end starts the
    // guide with its references and items set.
    root->SetActive(false);
    guide = root->AddComponent<tess::GuideControl>();
    guide->BgImg = Ref<GameObject>(bg);
    guide->AnimaImg = Ref<GameObject>(pointer);
    tess::GuideItem item{"hub", {}};
    // Each entry pairs the buttons of a step with its hints. The first step has one of each, the
    // second a button and no hint.
    item.objs.push_back({{Ref<GameObject>(first)}, {Ref<GameObject>(hint)}});
    item.objs.push_back({{Ref<GameObject>(second)}, {}});
    guide->Items.push_back(item);
    root->SetActive(true);
  }
  GameObject* Button(const char* name, GameObject* parent, engine::Vec2 at) {
    auto* object = GameObject::Create(name, parent);
    object->AddComponent<engine::ui::Image>();
    object->AddComponent<engine::ui::Button>();
    object->transform().SetLocalPosition(at);
    return object;
  }
  TestEngine game;
  GameObject *bg = nullptr, *pointer = nullptr, *first = nullptr, *second = nullptr, *hint = nullptr;
  tess::GuideControl* guide = nullptr;
};

TEST_F(GuideControlTest, StepsEndOnTheirButtonsAndTheEndIsStored) {
  EXPECT_FALSE(pointer->GetComponent<engine::ui::Image>()->raycastTarget) << "the pointer never takes clicks";
  int over = 0;
  EXPECT_FALSE(guide->IsFinish("hub"));
  guide->StartGuide("hub", [&] { ++over; });
  EXPECT_TRUE(bg->activeSelf());
  ASSERT_NE(first->GetComponent<engine::ui::Canvas>(), nullptr);
  EXPECT_TRUE(first->GetComponent<engine::ui::Canvas>()->overrideSorting());
  // Drawing above the background is not enough for a press: the button also needs a raycaster on
  // its new canvas, which is checked next.
  EXPECT_GT(first->GetComponent<engine::ui::Canvas>()->sortingOrder(), bg->GetComponent<engine::ui::Canvas>()->sortingOrder());
  EXPECT_NE(first->GetComponent<engine::ui::GraphicRaycaster>(), nullptr);
  EXPECT_TRUE(hint->activeSelf());
  // The hint was created without a position, so 100 can only come from the button at (100, 200).
  EXPECT_FLOAT_EQ(hint->transform().localPosition().x, 100) << "the hint sits on its button";

  // Pressed out of turn, it neither advances the guide nor counts towards its later step.
  second->GetComponent<engine::ui::Button>()->Press();
  EXPECT_EQ(guide->Step(), 0) << "a button of a later step does nothing yet";
  first->GetComponent<engine::ui::Button>()->Press();
  EXPECT_EQ(guide->Step(), 1);
  EXPECT_EQ(first->GetComponent<engine::ui::Canvas>(), nullptr) << "its own layer is taken away";
  EXPECT_FALSE(hint->activeSelf());
  // If the listener were left on the button, this press would end the second step with the wrong
  // button.
  first->GetComponent<engine::ui::Button>()->Press();
  EXPECT_EQ(guide->Step(), 1) << "its guide listener is gone";

  second->GetComponent<engine::ui::Button>()->Press();
  EXPECT_EQ(over, 1);
  EXPECT_FALSE(bg->activeSelf());
  EXPECT_TRUE(guide->IsFinish("hub"));
  // Drops the settings held in memory, so the next read shows what had really been written out.
  engine::Prefs::ResetInstance();
  EXPECT_EQ(engine::Prefs::Instance().GetInt("Guide_hub"), 1) << "saved at once";
}

TEST_F(GuideControlTest, AnUnknownKeyIsLoggedAndStillEnds) {
  LogCapture log;
  int over = 0;
  // The action must still run, or a caller waiting for the guide to end would be stuck.
  guide->StartGuide("nothing", [&] { ++over; });
  EXPECT_EQ(over, 1);
  EXPECT_EQ(log.Count("没有找到对应的引导。请检查!nothing"), 1u);
  EXPECT_FALSE(bg->activeSelf());
}

}  // namespace

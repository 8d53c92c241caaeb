/*
 * Follows panels through opening, showing, hiding and closing, and checks what FormManager then
 * reports. Recording subclasses write down each hook as it runs, so the tests compare whole
 * sequences. Two states are kept apart: whether a panel is visible, and whether it counts as open.
 * CheckOpen answers for panels that are both signed and open, which is what holds the event queue.
 * Views and the layout registry are covered at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitFixture.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/Actions.h"
#include "ui/FormControl.h"
#include "ui/FormManager.h"
#include "ui/ViewControl.h"

namespace {

using tess::FormControl;
using tess::FormManager;
using Hooks = std::vector<std::string>;

// Appends hook names in call order, so a hook that is missing, repeated or out of place changes
// the vector. OnRefresh is not recorded here, unlike in HookView.
class HookForm : public FormControl {
 public:
  Hooks hooks;

 protected:
  void OnInit() override { hooks.push_back("OnInit"); }
  void OnOpen() override { hooks.push_back("OnOpen"); }
  void OnShow() override { hooks.push_back("OnShow"); }
  void OnHide() override { hooks.push_back("OnHide"); }
  void OnClose() override { hooks.push_back("OnClose"); }
};
// Makes the type known by name, which the layouts below need in their "type" entries.
ENGINE_COMPONENT(HookForm);

// A panel with a close of its own, registered after the base's.
class AskingForm : public FormControl {
 public:
  int asked = 0;
  void OnCloseClick() override { ++asked; }
};
ENGINE_COMPONENT(AskingForm);
// Binds the action name for this type as well, so that the button's "OnCloseClick" finds the
// override. The base has a handler for the same name, and the more specific one has to win.
ENGINE_ACTION(AskingForm, OnCloseClick);

// The same recording for views, which have neither open nor close hooks.
class HookView : public tess::ViewControl {
 public:
  Hooks hooks;

 protected:
  void OnInit() override { hooks.push_back("OnInit"); }
  void OnShow() override { hooks.push_back("OnShow"); }
  void OnHide() override { hooks.push_back("OnHide"); }
  void OnRefresh() override { hooks.push_back("OnRefresh"); }
};
ENGINE_COMPONENT(HookView);

class FormControlTest : public kit_test::KitFixture {
 protected:
  // A hidden panel with a close button bound in the layout, as the editor's panels are.
  HookForm& Panel(const std::string& name = "Panel") {
    // The name is spliced into the layout text, so it must not contain quotes or backslashes.
    engine::GameObject* o = uitest::Build(R"({ "name": ")" + name + R"(", "active": false,
        "rect": { "anchors": "stretch" },
        "components": [ { "type": "HookForm" } ],
        "children": [ { "name": "Close", "rect": { "anchors": "center", "size": [200, 100] },
          "components": [ { "type": "Image" }, { "type": "Button", "onClick": "OnCloseClick" } ] } ] })",
                                          canvas);
    return *o->GetComponent<HookForm>();
  }
  FormManager& manager() { return FormManager::Instance(); }
};

TEST_F(FormControlTest, OpenAndCloseRunTheHooksInOrderAndTheCloseActionOnce) {
  HookForm& panel = Panel();
  EXPECT_TRUE(panel.hooks.empty());  // a hidden panel is not created yet
  int closed = 0;
  // The action writes into the same vector as the hooks, which fixes its place after OnClose.
  panel.Open(tess::ShowParam{{"dirct", 4}}, [&] {
    panel.hooks.push_back("action");
    ++closed;
  });
  EXPECT_EQ(panel.hooks, (Hooks{"OnInit", "OnShow", "OnOpen"}));
  EXPECT_TRUE(panel.IsShow());
  EXPECT_TRUE(manager().IsOpen(&panel));
  EXPECT_EQ(panel.GetParam<int>("dirct", 0), 4);

  panel.hooks.clear();
  // Goes through the button rather than calling Close, so the layout's binding is covered too.
  Click(*panel.gameObject().FindChild("Close"));  // the layout's close button
  EXPECT_EQ(panel.hooks, (Hooks{"OnHide", "OnClose", "action"}));
  EXPECT_FALSE(panel.IsShow());
  EXPECT_FALSE(manager().IsOpen(&panel));
  // Closing a closed panel does not run the action again: the count stays at one.
  panel.Close();
  EXPECT_EQ(closed, 1);

  panel.hooks.clear();
  panel.Open();
  EXPECT_EQ(panel.hooks, (Hooks{"OnShow", "OnOpen"}));  // created once only
  panel.Refresh();
  // Refreshing calls none of the recorded hooks, so the last entry is still the one from Open.
  EXPECT_EQ(panel.hooks.back(), "OnOpen");
}

// There is one slot for the close action. Opening again replaces it without calling it, so a
// caller must not rely on its action running if someone else may open the panel first.
TEST_F(FormControlTest, ASecondOpenDropsTheFirstCloseActionUncalled) {
  HookForm& panel = Panel();
  Hooks calls;
  panel.Open(std::nullopt, [&] { calls.push_back("first"); });
  panel.Open(std::nullopt, [&] { calls.push_back("second"); });
  panel.Close();
  EXPECT_EQ(calls, (Hooks{"second"}));
}

TEST_F(FormControlTest, ACloseActionThatOpensThePanelAgainKeepsTheNewOpen) {
  HookForm& panel = Panel();
  manager().FormSign(&panel);
  int second_closed = 0;
  // The action runs inside Close and opens the same panel. Close therefore has to finish its own
  // hiding and bookkeeping, and let go of the old action, before calling it; clearing state
  // afterwards would wipe out the new open.
  panel.Open(std::nullopt, [&] { panel.Open(std::nullopt, [&] { ++second_closed; }); });
  panel.Close();
  EXPECT_TRUE(panel.IsShow());
  EXPECT_TRUE(manager().IsOpen(&panel));
  EXPECT_TRUE(manager().CheckOpen());  // the event queue still waits for it
  panel.Close();
  // The inner action belongs to the second open and runs just once, on the second Close.
  EXPECT_EQ(second_closed, 1);
  EXPECT_FALSE(manager().CheckOpen());
}

// Show and Hide change visibility only, while Open and Close also change the open set. A signed
// panel that is merely shown does not hold the queue.
TEST_F(FormControlTest, ShowAndHideAloneLeaveTheOpenSetAlone) {
  HookForm& panel = Panel();
  manager().FormSign(&panel);
  panel.Show();
  EXPECT_TRUE(panel.IsShow());
  EXPECT_FALSE(manager().CheckOpen());
  panel.hooks.clear();
  panel.Close();  // only shown: hides and runs OnClose, no action
  EXPECT_EQ(panel.hooks, (Hooks{"OnHide", "OnClose"}));
  EXPECT_FALSE(panel.IsShow());
  EXPECT_FALSE(manager().IsOpen(&panel));

  // A signed panel hidden without Close still holds the queue, until Close or Init.
  panel.Open();
  // Now invisible but still in the open set, so CheckOpen stays true.
  panel.Hide();
  EXPECT_FALSE(panel.IsShow());
  EXPECT_TRUE(manager().CheckOpen());
  panel.Close();
  EXPECT_FALSE(manager().CheckOpen());
  panel.Open();
  // Empties both sets, so the panel would need signing again before it could hold the queue.
  manager().Init();
  EXPECT_FALSE(manager().CheckOpen());
  EXPECT_FALSE(manager().IsSigned(&panel));
}

TEST_F(FormControlTest, OnlySignedPanelsHoldTheQueue) {
  HookForm& popup = Panel("Popup");
  HookForm& other = Panel("Other");
  manager().FormSign(&popup);
  // Open but not signed, so it does not count. Closing it later must not release the queue while
  // popup is still open.
  other.Open();
  EXPECT_FALSE(manager().CheckOpen());
  popup.Open();
  EXPECT_TRUE(manager().CheckOpen());
  other.Close();
  EXPECT_TRUE(manager().CheckOpen());
  popup.Close();
  EXPECT_FALSE(manager().CheckOpen());
}

TEST_F(FormControlTest, ADestroyedPanelLeavesBothSets) {
  HookForm& panel = Panel();
  manager().FormSign(&panel);
  panel.Open();
  // The manager holds entries for the panel, so destruction has to remove them. No Close comes
  // first, and from here on the test asks only the manager, not the panel.
  engine::GameObject::Destroy(&panel.gameObject());
  EXPECT_FALSE(manager().CheckOpen());
}

TEST_F(FormControlTest, MissingOrMistypedParametersGiveTheFallback) {
  HookForm& panel = Panel();
  panel.Open(tess::ShowParam{{"death", true}});
  EXPECT_TRUE(panel.GetParam<bool>("death", false));
  // The type must match exactly: a stored bool asked for as int gives -1, not 1.
  EXPECT_EQ(panel.GetParam<int>("death", -1), -1);
  EXPECT_EQ(panel.GetParam<int>("story", 7), 7);
  // Opening without parameters clears those of the previous open instead of keeping them.
  panel.Open();
  EXPECT_FALSE(panel.ShowParams().has_value());
  EXPECT_EQ(panel.GetParam<int>("story", 7), 7);
}

TEST_F(FormControlTest, APanelsOwnCloseClickIsTheOneTheLayoutReaches) {
  engine::GameObject* o = uitest::Build(R"({ "name": "Ask", "rect": { "anchors": "stretch" },
      "components": [ { "type": "AskingForm" } ],
      "children": [ { "name": "Close", "rect": { "anchors": "center", "size": [200, 100] },
        "components": [ { "type": "Image" }, { "type": "Button", "onClick": "OnCloseClick" } ] } ] })", canvas);
  auto& panel = *o->GetComponent<AskingForm>();
  panel.Open();
  Click(*o->FindChild("Close"));
  EXPECT_EQ(panel.asked, 1);
  // The override does not call the base handler, so the click is counted and the panel stays open.
  EXPECT_TRUE(panel.IsShow());
}

TEST_F(FormControlTest, ViewsShowHideAndAreCreatedOnce) {
  engine::GameObject* o = uitest::Build(R"({ "name": "View", "active": false,
      "components": [ { "type": "HookView" } ] })", canvas);
  auto& view = *o->GetComponent<HookView>();
  view.Show();
  view.Hide();
  view.Show();
  view.Refresh();
  // OnInit appears once, on the first Show, although the view is shown twice.
  EXPECT_EQ(view.hooks, (Hooks{"OnInit", "OnShow", "OnHide", "OnShow", "OnRefresh"}));
  EXPECT_TRUE(view.IsShow());
}

}  // namespace

namespace {

// Layouts name components by string, so a type missing from the registry would otherwise show up
// only when a layout using it is built.
TEST(KitRegistry, EveryKitComponentCanBeNamedByLayouts) {
  for (const char* name : {"FormControl", "ViewControl", "ListControl", "PopupControl", "FlowControl", "TextFloat",
                           "TextRoll", "TextWrite", "UIManager"}) {
    EXPECT_NE(engine::ComponentRegistry::Instance().Find(name), nullptr) << name;
  }
}

}  // namespace

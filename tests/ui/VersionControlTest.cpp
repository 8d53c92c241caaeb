/*
 * Tests the version panel on its own and inside the hub. The first test builds a bare panel with
 * two labels and checks the texts after opening. The second starts the game on a channel with a
 * recording update service and counts the calls in its journal before and after the button is
 * pressed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "HubFixture.h"
#include "KitFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "services/FakeHandlers.h"
#include "ui/VersionControl.h"

namespace {

class VersionControlTest : public kit_test::KitFixture {};

TEST_F(VersionControlTest, LabelsAreTheDisplayTextsWhenFirstShown) {
  auto* panel = engine::GameObject::Create("VersionPanel", canvas);
  // The panel starts hidden and gets its labels before Open(), so the texts are checked on its
  // first showing.
  panel->SetActive(false);
  const auto text = [&](const char* name) {
    return engine::GameObject::Create(name, panel)->AddComponent<engine::ui::Text>();
  };
  auto* title = text("Title");
  auto* now = text("Now");
  auto* version = panel->AddComponent<tess::VersionControl>();
  version->TitleText = engine::Ref<engine::ui::Text>(title);
  version->NowText = engine::Ref<engine::ui::Text>(now);
  version->Open();
  EXPECT_EQ(title->text(), "版本信息");
  EXPECT_EQ(now->text(), "当前版本: ");
}

// The hub's version panel in the shipped scene, on a channel whose "upd" service notes its calls.
class VersionUpdateTest : public hub_test::HubFixture {};

TEST_F(VersionUpdateTest, TheUpdateButtonCallsTheChannelsUpdateService) {
  UseAssets(Overlay({
      {"chnl.json",
       R"({"plat": 1, "chnl": 10002, "game": 10005, "upd": {"hdlr": "FakeUpd", "name": "upd"}})"},
      {"flow.json", R"({"load": [{"kind": 1, "servs": ["upd"]}], "work": []})"},
  }));
  testing_support::FakeJournal::Clear();
  StartGame(1);
  // Counts afresh on each use, so the same lambda serves before and after the press.
  const auto calls = [] {
    const auto& lines = testing_support::FakeJournal::Lines();
    return std::count(lines.begin(), lines.end(), "Call upd");
  };
  Click("Canvas/StartPanel/Space/Buttons/Version");
  EXPECT_EQ(calls(), 0) << "opening the panel checks nothing";
  Click("Canvas/StartPanel/ShowPanel/Version/Box/Update");
  EXPECT_EQ(calls(), 1);
}

}  // namespace

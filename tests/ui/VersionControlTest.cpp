#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "KitFixture.h"
#include "ui/VersionControl.h"

namespace {

class VersionControlTest : public kit_test::KitFixture {};

TEST_F(VersionControlTest, LabelsAreTheDisplayTextsWhenFirstShown) {
  auto* panel = engine::GameObject::Create("VersionPanel", canvas);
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
  version->OnUpdateClick();  // no channel yet: nothing happens
}

}  // namespace

#pragma once
// A fresh headless engine on the real assets, with the display texts loaded, an empty form
// manager and a root canvas to build panels under; clicks go through the real input path.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Snapshot.h"
#include "engine/ui/UiTestSupport.h"
#include "support/TestEngine.h"
#include "ui/FormManager.h"

namespace kit_test {

class KitFixture : public ::testing::Test {
 protected:
  KitFixture() {
    tess::ConfManager::ResetInstance();
    tess::LanguageTool::Reset();
    tess::FormManager::ResetInstance();
    tess::ConfManager::Instance().LoadStartup();
    canvas = uitest::MakeCanvas();
  }
  ~KitFixture() override {
    tess::FormManager::ResetInstance();
    tess::ConfManager::ResetInstance();
  }

  // A layout resource ("Prefab/Popup") built under the canvas.
  engine::GameObject* Build(std::string_view path) { return engine::GameObject::Instantiate(path, canvas); }

  // Presses an object as a finger would, and lets the frame handle it.
  void Click(const engine::GameObject& object) {
    game.Step();  // lay out what changed since the last frame
    engine::ui::EventSystem::Click(object);
    game.Step();
  }

  // Draws the frame for people to look at (kept in TESS_KIT_SNAPSHOTS when it is set) and checks
  // that box is 640 wide and on the canvas.
  void Look(const std::string& name, const engine::GameObject& box) {
    game.StepFrames(2);
    const char* keep = std::getenv("TESS_KIT_SNAPSHOTS");
    const auto file = (keep != nullptr ? std::filesystem::path(keep) : game.TempDir("look")) / (name + ".png");
    ASSERT_TRUE(engine::ui::Snapshot::SavePng(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    const auto rect = box.transform().worldRect();
    EXPECT_FLOAT_EQ(rect.width, 640);
    EXPECT_GE(rect.y, -640);
    EXPECT_LE(rect.y + rect.height, 640);
  }

  TestEngine game;
  engine::GameObject* canvas = nullptr;
};

}  // namespace kit_test

#pragma once
// The real start-up up to the start panel of scene "main", headless, with presses through the
// input path and a look at the frame (kept in TESS_KIT_SNAPSHOTS when it is set).

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Snapshot.h"
#include "engine/ui/Text.h"
#include "flow/StartupFixture.h"
#include "life/DataManager.h"
#include "life/SpaceData.h"

namespace hub_test {

class HubFixture : public flow_test::StartupFixture {
 protected:
  // Starts the game; first is the account's preface flag as an earlier run left it.
  void StartGame(int first) {
    tess::data::DataManager::Instance().SpaceData().SetFirst(first);
    game().LoadScene("load");
    ASSERT_TRUE(RunToMain());
  }

  tess::data::SpaceData& Space() { return tess::data::DataManager::Instance().SpaceData(); }

  engine::GameObject& Object(std::string_view path) {
    auto* object = game().Find(path);
    if (object == nullptr) throw std::runtime_error("no object " + std::string(path));
    return *object;
  }
  std::string TextOf(std::string_view path) {
    const auto* text = Object(path).GetComponent<engine::ui::Text>();
    return text != nullptr ? text->text() : "";
  }

  void Click(std::string_view path) {
    ASSERT_TRUE(Visible(path)) << path;
    Click(Object(path));
  }
  void Click(const engine::GameObject& object) {
    game().Step();  // lay out what changed since the last frame
    engine::ui::EventSystem::Click(object);
    game().Step();
  }

  std::string Toast() { return Visible(kToast) ? TextOf(std::string(kToast) + "/Text") : ""; }

  void Look(const std::string& name) {
    game().StepFrames(2);
    const char* keep = std::getenv("TESS_KIT_SNAPSHOTS");
    const auto file = (keep != nullptr ? std::filesystem::path(keep) : game().TempDir("look")) / (name + ".png");
    ASSERT_TRUE(engine::ui::Snapshot::SavePng(file.string()));
  }

  static constexpr std::string_view kToast = "Canvas/ToastPanel/TextFloat";
  static constexpr std::string_view kSpace = "Canvas/StartPanel/Space";
  static constexpr std::string_view kPrefac = "Canvas/StartPanel/Prefac";
  static constexpr std::string_view kPopup = "Canvas/StartPanel/ShowPanel/Popup";
  static constexpr std::string_view kBorn = "Canvas/StartPanel/ShowPanel/Born";
};

}  // namespace hub_test

/*
 * Starts a headless game for each test and takes it down again, resetting the game singletons at
 * both ends so that no state passes between tests. Log errors are collected from construction on,
 * and Logged() searches them. Overlay() builds an asset folder out of links, and UseAssets()
 * points the engine at it, which has to happen before a scene reads the assets. RunToMain() then
 * steps frames until the game is up.
 */
#include "flow/StartupFixture.h"

#include <fstream>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "flow/GameConfig.h"
#include "flow/GameControl.h"
#include "life/DataManager.h"
#include "services/ChnlControl.h"
#include "services/SdkManager.h"

namespace flow_test {

StartupFixture::StartupFixture() {
  ResetGame();
  game_.emplace();
  // The hook captures this fixture, so the destructor has to put the previous one back before the
  // fixture is gone.
  previous_hook_ = engine::Log::SetHook([this](engine::Log::Level level, std::string_view text) {
    if (level == engine::Log::Level::Error) errors_.emplace_back(text);
  });
  engine::Log::SetQuiet(true);
}

StartupFixture::~StartupFixture() {
  // The engine goes before the singletons, so whatever scene objects do on their way out still
  // meets them. The log hook is restored after that and catches errors up to the end.
  game_.reset();
  ResetGame();
  engine::Log::SetHook(previous_hook_);
  engine::Log::SetQuiet(false);
}

void StartupFixture::ResetGame() {
  tess::ConfManager::ResetInstance();
  tess::data::DataManager::ResetInstance();
  tess::SdkManager::ResetInstance();
  tess::GameConfig::Reset();
  tess::LanguageTool::Reset();
}

namespace {

// Links every entry of `from` into `to`.
void LinkEntries(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::create_directories(to);
  for (const auto& entry : std::filesystem::directory_iterator(from)) {
    const auto target = to / entry.path().filename();
    // symlink_status looks at the link itself, so an entry already linked is left alone even if
    // its target cannot be reached.
    if (!std::filesystem::exists(std::filesystem::symlink_status(target))) {
      std::filesystem::create_symlink(entry.path(), target);
    }
  }
}

}  // namespace

std::filesystem::path StartupFixture::Overlay(const std::vector<std::pair<std::string, std::string>>& files,
                                              const std::vector<std::string>& omit) {
  const std::filesystem::path real = TESS_ASSET_DIR;
  const auto dir = game().TempDir("assets");
  LinkEntries(real, dir);
  for (const std::filesystem::path gone : omit) {
    // The folder of a left-out file becomes a real one whose other entries are links.
    const auto folder = gone.parent_path();
    // Removes the link and not the folder it points to; remove does not follow links.
    std::filesystem::remove(dir / folder);
    LinkEntries(real / folder, dir / folder);
    std::filesystem::remove(dir / gone);
  }
  for (const auto& [name, text] : files) {
    // The link has to go first, because opening it for writing would overwrite the real asset.
    std::filesystem::remove(dir / name);
    std::ofstream(dir / name) << text;
  }
  return dir;
}

void StartupFixture::UseAssets(const std::filesystem::path& assets) {
  engine::Resources::SetRoot(assets);
}

tess::LoadControl* StartupFixture::Loader() const {
  auto* loader = engine::GameObject::Find("Loader", true);
  // Null both when there is no loader object and when it lacks the component.
  return loader != nullptr ? loader->GetComponent<tess::LoadControl>() : nullptr;
}

void StartupFixture::Relaunch() {
  game().Restart();
  ResetGame();
}

bool StartupFixture::RunToMain(double frame) {
  // The controller starts at the first frame of "main", so one more frame follows the switch.
  const bool reached = game().StepUntil(
      [&] { return game().ActiveScene() == "main" && tess::GameControl::Instance() != nullptr; }, 10.0, frame);
  // Taken even after a timeout; the result was fixed before it.
  game().Step(frame);
  return reached;
}

bool StartupFixture::Visible(std::string_view path) const {
  const auto* object = game_->Find(path);
  return object != nullptr && object->activeInHierarchy();
}

bool StartupFixture::Logged(std::string_view part) const {
  for (const auto& line : errors_) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

}  // namespace flow_test

#pragma once
// A fresh engine for one test: its own temporary writable folder (settings store, log), the real
// assets or a fixture folder, and a clock the test steps. Everything is reset when it goes.
//
//   TestEngine game;
//   game.LoadScene("load");
//   game.StepUntil([&] { return game.ActiveScene() == "main"; }, 5.0);

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/DataFolder.h"

namespace engine {
class GameObject;
}

class TestEngine {
 public:
  static constexpr double kFrame = 1.0 / 60;

  // assets: the resource folder (default: the game's assets/).
  explicit TestEngine(std::filesystem::path assets = {});
  ~TestEngine();
  TestEngine(const TestEngine&) = delete;
  TestEngine& operator=(const TestEngine&) = delete;

  void Step(double seconds = kFrame);
  void StepFrames(int frames, double seconds = kFrame);
  // Steps until done() holds (checked before each frame); false when maxSeconds ran out first.
  bool StepUntil(const std::function<bool()>& done, double maxSeconds, double seconds = kFrame);
  // The same for work outside the frame (a local server's reply): frames with a short real pause
  // each, until done() holds or wallSeconds of real time have passed.
  bool StepUntilReal(const std::function<bool()>& done, double wallSeconds = 10);

  // Ends the app as a quit does and starts it afresh on the same writable folder and assets, as a
  // player's next launch would.
  void Restart();

  bool LoadScene(std::string_view name);
  std::string ActiveScene() const;
  // An object by path from a root ("Canvas/StartPanel/Title"), active or not; nullptr if absent.
  engine::GameObject* Find(std::string_view path) const;

  const std::filesystem::path& dataDir() const { return dataDir_.path(); }
  // The folder of test fixtures (tests/fixtures).
  static std::filesystem::path Fixtures();
  // A fresh empty temporary folder that lives as long as this engine.
  std::filesystem::path TempDir(std::string_view name);

 private:
  engine::TempDataFolder dataDir_;
};

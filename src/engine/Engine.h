#pragma once
// The engine instance: the scene tree, the clock and the frame.
//
// One Step(seconds) is one whole frame, in this order:
//   1. the clock advances (frameCount + 1, deltaTime = seconds, time += seconds);
//   2. a scene load asked for with LoadSceneAsync is carried out;
//   3. Phase::Input systems;
//   4. Start of every component that became active and enabled since the last frame;
//   5. Update of every active and enabled component, in tree order;
//   6. routines due this frame;
//   7. delayed calls due this frame, in order of due time;
//   8. LateUpdate, in tree order;
//   9. Phase::Animation systems (tweens), Phase::Layout, Phase::Render, Phase::EndOfFrame;
//  10. destroyed objects are freed.
// Systems are plain callbacks run in registration order within their phase. A subsystem that must
// be present in every engine (the UI toolkit) installs its systems with a static SystemInstaller,
// which runs on each new engine, including the fresh one a test gets after ResetInstance.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class EngineState;

enum class Phase { Input, Animation, Layout, Render, EndOfFrame };

class Engine {
 public:
  using SystemId = std::uint64_t;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Instance();
  // Shuts the current engine down (every object gets its OnDestroy) and starts a fresh one at
  // the next Instance(). Tests call it between cases.
  static void ResetInstance();

  void Step(double seconds);
  SystemId AddSystem(Phase phase, std::string name, std::function<void()> run);
  void RemoveSystem(SystemId id);

  // Asks the frame loop to end; main() checks quitRequested after each Step.
  void Quit() { quit_ = true; }
  bool quitRequested() const { return quit_; }
  // Something drawn changed (a text, image, colour, rectangle, active flag, order or scroll
  // position), so the picture may differ from the last frame built. A frame loop builds and
  // presents a frame only then; marks with no engine alive are dropped.
  static void MarkCanvasChanged();
  bool canvasChanged() const { return canvasChanged_; }
  // Whether the canvas changed since the last call; clears the mark.
  bool TakeCanvasChanged() { return std::exchange(canvasChanged_, false); }

  // Destroys every scene and kept object (OnDestroy for each) and saves Prefs. Runs once; the
  // destructor calls it too.
  void Shutdown();

  // The engine's internals (objects, clock, queues); engine sources only.
  EngineState& state() { return *state_; }

 private:
  std::unique_ptr<EngineState> state_;
  bool quit_ = false;
  bool canvasChanged_ = true;  // nothing was drawn yet
  bool shutDown_ = false;
};

class SystemInstaller {
 public:
  explicit SystemInstaller(std::function<void(Engine&)> install);
  static void InstallAll(Engine& engine);
};

}  // namespace engine

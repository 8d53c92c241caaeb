// Renders one layout alone, off screen, to a PNG at the canvas resolution:
//   snapshot LAYOUT FILE [--frames N]
// LAYOUT is a resource path ("Prefab/PopupItem", "Scene/main") or a .json file.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Snapshot.h"

int main(int argc, char** argv) {
  if (argc != 3 && !(argc == 5 && std::string_view(argv[3]) == "--frames")) {
    engine::Log::Error("usage: snapshot LAYOUT FILE [--frames N]");
    return 2;
  }
  const int frames = argc == 5 ? std::max(1, std::atoi(argv[4])) : 2;
  auto& engine = engine::Engine::Instance();
  if (engine::ui::Snapshot::Show(argv[1]) == nullptr) return 1;
  // Layout settles in the first frames (starts, sizes that follow texts).
  for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
  const bool ok = engine::ui::Snapshot::SavePng(argv[2]);
  engine.Shutdown();
  return ok ? 0 : 1;
}

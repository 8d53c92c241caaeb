/*
 * Loads each layout found under the resource root in a portrait and a landscape size, steps and
 * draws it, and fails on any layout, sprite or sound fault in the log. Because the list comes from
 * the directory, a new layout is covered without a change here.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Snapshot.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

// Every layout resource under assets/: scenes, panels, row templates (tables and sprite data
// are not layouts).
std::vector<std::string> LayoutResources() {
  std::vector<std::string> out;
  const fs::path root = engine::Resources::Root();
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    // Turns a file such as Scene/main.json under the root into "Scene/main", the form in which
    // resources are asked for.
    const std::string rel = fs::relative(entry.path(), root).replace_extension().generic_string();
    if (rel.starts_with("Config/") || rel.starts_with("Sprite/") || rel.starts_with("Sound/")) continue;
    out.push_back(rel);
  }
  // Directory iteration has no defined order; sorting keeps the order of runs the same everywhere.
  std::sort(out.begin(), out.end());
  return out;
}

TEST(EveryLayout, LoadsBindsAndLaysOutAtTwoAspects) {
  const auto layouts = LayoutResources();
  ASSERT_FALSE(layouts.empty());
  struct Size {
    int w, h;
  };
  for (const std::string& path : layouts) {
    for (const Size size : {Size{720, 1280}, Size{1024, 768}}) {
      SCOPED_TRACE(path + " at " + std::to_string(size.w) + "x" + std::to_string(size.h));
      // A new engine for each layout and size, so no objects or screen size carry over. Being
      // declared first, it also outlives the log, the frame and the target.
      TestEngine game;
      engine::ui::Screen::SetSize(size.w, size.h);
      LogCapture log;
      if (path.starts_with("Scene/")) {
        // Drops the six characters of "Scene/", as LoadScene takes the bare scene name.
        EXPECT_TRUE(engine::SceneManager::LoadScene(path.substr(6)));
      } else {
        EXPECT_NE(engine::ui::Snapshot::Show(path), nullptr);
      }
      game.StepFrames(2);
      engine::ui::DrawList frame;
      engine::ui::CanvasRenderer::Build(frame);
      engine::sdl::OffscreenTarget screen(size.w, size.h);  // letterboxed like the window
      screen.Draw(frame);
      for (const std::string& line : log.lines()) {
        const bool fault = line.starts_with("layout ") || line.starts_with("sprite missing") ||
                           line.starts_with("sound missing");
        EXPECT_FALSE(fault) << line;
      }
    }
  }
}

}  // namespace

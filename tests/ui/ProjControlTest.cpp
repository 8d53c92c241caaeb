/*
 * Checks that the component exports its icon to the data folder when it starts, names the path
 * only then, and leaves an existing file alone on a later start.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/GameObject.h"
#include "support/TestEngine.h"
#include "ui/ProjControl.h"

namespace {

tess::ProjControl& Make() {
  auto* object = engine::GameObject::Create("Proj");
  // Kept inactive so that ProjIcon is set before activation lets the component start.
  object->SetActive(false);
  auto* proj = object->AddComponent<tess::ProjControl>();
  proj->ProjIcon = "Sprite/button_primary";
  object->SetActive(true);
  return *proj;
}

TEST(ProjControlTest, TheIconIsWrittenOnceAndNamedOnlyOnceItExists) {
  TestEngine game;
  auto& proj = Make();
  const auto file = game.dataDir() / "icon.png";
  EXPECT_EQ(proj.IconPath(), "") << "not before the start";
  game.Step();
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(std::filesystem::path(proj.IconPath()), file);
  const auto written = std::filesystem::last_write_time(file);
  // Moved back an hour so that a rewrite shows even within one clock tick.
  std::filesystem::last_write_time(file, written - std::chrono::hours(1));
  engine::GameObject::Destroy(&proj.gameObject());
  Make();
  game.Step();
  EXPECT_EQ(std::filesystem::last_write_time(file), written - std::chrono::hours(1)) << "left untouched";
}

}  // namespace

/*
 * Checks that game files are found by a path without extension under a root which the fixture
 * points at the engine test data, and that unusable paths yield an empty result.
 */
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

using engine::Resources;

namespace {

class ResourcesTest : public testing::Test {
 protected:
  ResourcesTest() : game(TestEngine::Fixtures() / "engine") {}
  TestEngine game;
};

TEST_F(ResourcesTest, TextsByPathWithoutExtension) {
  EXPECT_EQ(Resources::LoadText("Config/table"), "[{\"id\": 1}]\n");
  EXPECT_EQ(Resources::LoadText("Config/words"), "plain words\n");
  EXPECT_TRUE(Resources::Exists("Config/words"));
  EXPECT_FALSE(Resources::Exists("Config/none"));
}

TEST_F(ResourcesTest, MissingOrEscapingPathGivesEmptyAndOneLine) {
  LogCapture log;
  EXPECT_EQ(Resources::LoadText("Config/none"), "");
  EXPECT_EQ(log.Count("resource missing: Config/none"), 1u);
  // The third path would lead back to a real file, yet it is refused too: a ".." is not resolved
  // first and then accepted.
  for (const char* path : {"../engine/Config/table", "/etc/passwd", "Config/../Config/table", ""}) {
    EXPECT_EQ(Resources::LoadText(path), "") << path;
    EXPECT_FALSE(Resources::FindFile(path, {".json"}).has_value()) << path;
  }
  // One line for the missing file and one for each of the four bad paths make five, so LoadText
  // and FindFile must not both log the same path.
  EXPECT_EQ(log.lines().size(), 5u);
}

TEST_F(ResourcesTest, RootFollowsTheOverrideAndTheGameAssetsByDefault) {
  EXPECT_EQ(Resources::Root(), TestEngine::Fixtures() / "engine");
  Resources::SetRoot({});
  EXPECT_TRUE(Resources::Exists("Scene/load"));
}

}  // namespace

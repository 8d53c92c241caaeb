#pragma once
// A fresh configuration store over a temporary asset folder of small inline tables.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "config/ConfManager.h"
#include "config/ConfText.h"

namespace tess {

class ConfFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "conf-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    ConfText::SetRoot(root_.string());
    ConfManager::ResetInstance();
  }

  void TearDown() override {
    ConfText::SetRoot("");
    ConfManager::ResetInstance();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  // Writes assets/Config/<path>.json, e.g. Table("Story1/career_item", "[...]").
  void Table(std::string_view path, std::string_view json) {
    const auto file = root_ / "Config" / (std::string(path) + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << json;
  }

  // A story 1 whose tables live in Config/S1/.
  void OneStory() { Table("story_item", R"([{"id": 1, "name": "n", "conf": "S1", "year": 1}])"); }

  ConfManager& Conf() { return ConfManager::Instance(); }

  std::filesystem::path root_;
};

}  // namespace tess

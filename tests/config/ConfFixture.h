#pragma once
// A fresh configuration store over a temporary asset folder of small inline tables, on a fresh
// headless engine (its own settings store).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/Resources.h"
#include "support/TestEngine.h"

namespace tess {

class ConfFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = game_.TempDir("assets");
    engine::Resources::SetRoot(root_);
    ConfManager::ResetInstance();
    LanguageTool::Reset();
  }

  void TearDown() override {
    ConfManager::ResetInstance();
    LanguageTool::Reset();
  }

  // Writes Config/<path>.json, e.g. Table("S1/career_item", "[...]").
  void Table(std::string_view path, std::string_view json) {
    const auto file = root_ / "Config" / (std::string(path) + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << json;
  }

  // A story 1 whose tables live in Config/S1/.
  void OneStory() { Table("story_item", R"([{"id": 1, "name": "n", "conf": "S1", "year": 1}])"); }

  ConfManager& Conf() { return ConfManager::Instance(); }

  TestEngine game_;
  std::filesystem::path root_;
};

}  // namespace tess

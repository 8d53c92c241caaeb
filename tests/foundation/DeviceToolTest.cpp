#include "foundation/DeviceTool.h"

#include "foundation/ToolTestEngine.h"

#include <gtest/gtest.h>

namespace {

using tess::DeviceTool;

TEST(DeviceTool, FreshStoreGetsARandomCodeKeptAcrossRestarts) {
  testing_support::ToolTestEngine engine;
  const std::string code = DeviceTool::UniqueCode();
  EXPECT_EQ(code.size(), 32u);
  EXPECT_EQ(code.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(DeviceTool::UniqueCode(), code);
  // Saved at once: a store opened afresh still has it.
  engine::Prefs::ResetInstance();
  EXPECT_EQ(engine::Prefs::Instance().GetString(DeviceTool::kIdentKey), code);
  EXPECT_EQ(DeviceTool::UniqueCode(), code);
}

TEST(DeviceTool, StoredCodeIsReturned) {
  testing_support::ToolTestEngine engine;
  engine::Prefs::Instance().SetString(DeviceTool::kIdentKey, "stored-code");
  EXPECT_EQ(DeviceTool::UniqueCode(), "stored-code");
}

TEST(DeviceTool, OverrideWinsWithoutDeletingTheCode) {
  testing_support::ToolTestEngine engine;
  const std::string own = DeviceTool::UniqueCode();
  engine::Prefs::Instance().SetString(DeviceTool::kOverrideKey, "quenor-key");
  EXPECT_EQ(DeviceTool::UniqueCode(), "quenor-key");
  EXPECT_EQ(engine::Prefs::Instance().GetString(DeviceTool::kIdentKey), own);
}

TEST(DeviceTool, TwoInstallsGetDifferentCodes) {
  std::string first;
  {
    testing_support::ToolTestEngine engine;
    first = DeviceTool::UniqueCode();
  }
  testing_support::ToolTestEngine engine;
  EXPECT_NE(DeviceTool::UniqueCode(), first);
}

}  // namespace

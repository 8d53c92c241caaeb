#include "services/LogTool.h"

#include <gtest/gtest.h>

namespace {

using tess::LogTool;

std::string Captured(const std::function<void()>& write) {
  testing::internal::CaptureStderr();
  write();
  return testing::internal::GetCapturedStderr();
}

TEST(LogTool, EachLevelWritesOneLine) {
  const struct { std::function<void()> write; const char* level; } cases[] = {
      {[] { LogTool::Norm("plain"); }, "info"},
      {[] { LogTool::Warn("plain"); }, "warn"},
      {[] { LogTool::Error("plain"); }, "error"},
  };
  for (const auto& c : cases) {
    const std::string out = Captured(c.write);
    EXPECT_NE(out.find(c.level), std::string::npos) << out;
    EXPECT_NE(out.find("plain"), std::string::npos) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  }
}

TEST(LogTool, FormatFormsFillPlaceholders) {
  const std::string out = Captured([] { LogTool::Warn("{0}-{1}", 1, 2); });
  EXPECT_NE(out.find("warn"), std::string::npos) << out;
  EXPECT_NE(out.find("1-2\n"), std::string::npos) << out;
  EXPECT_NE(Captured([] { LogTool::Error("{0} of {1}", "服务", 3.5); }).find("服务 of 3.5"),
            std::string::npos);
}

}  // namespace

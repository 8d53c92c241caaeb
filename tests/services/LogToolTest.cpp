/*
 * Checks that each logging call yields exactly one engine line of the right level, in call order,
 * with its placeholders filled.
 */
#include "services/LogTool.h"

#include "foundation/ToolTestEngine.h"

#include <gtest/gtest.h>

namespace {

using engine::Log;
using tess::LogTool;

TEST(LogTool, EachLevelWritesOneLine) {
  testing_support::ToolTestEngine engine;
  LogTool::Norm("plain");
  LogTool::Warn("plain");
  LogTool::Error("plain");
  const std::vector<std::pair<Log::Level, std::string>> expected{
      {Log::Level::Info, "plain"}, {Log::Level::Warning, "plain"}, {Log::Level::Error, "plain"}};
  EXPECT_EQ(engine.Lines(), expected);
}

TEST(LogTool, FormatFormsFillPlaceholders) {
  testing_support::ToolTestEngine engine;
  LogTool::Warn("{0}-{1}", 1, 2);
  LogTool::Error("{0} of {1}", "服务", 3.5);
  // An argument is missing for {1}, so that placeholder stays in the text as written instead of
  // raising an error.
  LogTool::Norm("{0} then {1}", "one");
  const std::vector<std::pair<Log::Level, std::string>> expected{
      {Log::Level::Warning, "1-2"},
      {Log::Level::Error, "服务 of 3.5"},
      {Log::Level::Info, "one then {1}"}};
  EXPECT_EQ(engine.Lines(), expected);
}

}  // namespace

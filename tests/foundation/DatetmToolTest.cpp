#include "foundation/DatetmTool.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

TEST(DatetmTool, TimeStampIsNowInSeconds) {
  const auto before = std::chrono::duration_cast<std::chrono::seconds>(
      std::chrono::system_clock::now().time_since_epoch()).count();
  const auto stamp = tess::DatetmTool::TimeStamp();
  EXPECT_GE(stamp, before);
  EXPECT_LE(stamp, before + 2);
  EXPECT_GE(tess::DatetmTool::GetZone(), -12);
  EXPECT_LE(tess::DatetmTool::GetZone(), 14);
}

}  // namespace

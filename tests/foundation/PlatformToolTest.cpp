/*
 * Pins the platform flags of a desktop build; the editor flag is checked at compile time, so a
 * change there stops the build.
 */
#include "foundation/PlatformTool.h"

#include <gtest/gtest.h>

namespace {

TEST(PlatformTool, DesktopBuildFlags) {
  static_assert(!tess::PlatformTool::IsEditor);
  EXPECT_TRUE(tess::PlatformTool::IsPC);
  EXPECT_TRUE(tess::PlatformTool::IsPCNoE);
  EXPECT_FALSE(tess::PlatformTool::IsAndroid || tess::PlatformTool::IsAndroidNoE);
  EXPECT_FALSE(tess::PlatformTool::IsIOS || tess::PlatformTool::IsIOSNoE);
}

}  // namespace

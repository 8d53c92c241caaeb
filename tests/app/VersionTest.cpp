/*
 * Pins the app identifier exactly, but only requires a non-empty version.
 */
#include "app/Version.h"

#include <gtest/gtest.h>

#include <string>

TEST(Version, AppIdentityIsSet) {
  EXPECT_EQ(std::string(app::AppIdentifier()), "com.kx.zenlam");
  EXPECT_FALSE(std::string(app::AppVersion()).empty());
}

/*
 * Checks that numbered placeholders are filled from the arguments and that other braces stay as
 * written.
 */
#include "foundation/PlaceholderText.h"

#include <gtest/gtest.h>

namespace {

using tess::PlaceholderText;

TEST(PlaceholderText, FillsPositionsAndLeavesTheRest) {
  const std::vector<std::string> args{"甲", "b"};
  // Doubled braces are no escape: in "{{0}}" the inner {0} is filled and the outer pair stays.
  const struct { const char* format; const char* expected; } cases[] = {
      {"{0}-{1}", "甲-b"},
      {"{1}{0}{1}", "b甲b"},
      {"{2} stays", "{2} stays"},
      {"{x} {} {-1} {0", "{x} {} {-1} {0"},
      {"{{0}}", "{甲}"},
      {"no braces", "no braces"},
      {"", ""},
      {"}{0}{", "}甲{"},
  };
  for (const auto& c : cases) EXPECT_EQ(PlaceholderText::Fill(c.format, args), c.expected) << c.format;
}

TEST(PlaceholderText, FormatsNumbersBooleansAndTexts) {
  EXPECT_EQ(PlaceholderText::Format("{0}|{1}|{2}|{3}|{4}", 1, -2.5, true, "t", std::string("s")),
            "1|-2.5|True|t|s");
  // A float prints in its own short form, not as the longer double it widens to.
  EXPECT_EQ(PlaceholderText::Format("{0}", 0.1f), "0.1");
}

}  // namespace

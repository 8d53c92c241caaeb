#pragma once

#include <string>

namespace tess::data {

// Names of posts and traits, limit comparisons, post draws and random names.
struct VeskTool {
  static std::string GetPostName(int post);
  static std::string GetTraitName(int trait);
  static std::string GetTraitDesc(int trait);
  // Codes 1 to 6; any other code does not hold.
  static bool CondCompare(int type, int value, int cond);
  static int RandomPost(int dirct, int point);
  static std::string RandomFname(int sex);
  static std::string RandomLname(int sex);
  // Looks and character texts by sex: the female text for a sex of 0 or less.
  static std::string FaceText(int face, int sex);
  static std::string CharText(int fchar, int sex);
  // Splits "a#b#c" into three 32-bit integers; false unless there are exactly three.
  static bool ParseLmt(const std::string& lmt, int& a, int& b, int& c);
};

}  // namespace tess::data

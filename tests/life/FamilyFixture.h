#pragma once

#include <memory>
#include <string>

#include "life/LifeFixture.h"

namespace tess::data {
class CostarData;
class FamilyData;
}  // namespace tess::data

namespace tess::data::testing {

// A common family of the fixture story, with helpers to seat members and to set the rows and
// texts a test needs.
class FamilyTest : public LifeTest {
 public:
  void SetUp() override;

  // A text for a language key, in the current language.
  static void Text(const std::string& key, const std::string& text);
  // The yearly chances of one age.
  static void Rate(int age, int baby_m, int baby_f, int death = 0, int mate_m = 0, int mate_f = 0);

  // A living member added to the family, named "Zhao" + "Ming" (men) or "Hua" (women). Men
  // study direction 1, with points and a post that one more year of study leaves in its band.
  std::shared_ptr<CostarData> Add(int sex, int age, int relat, int spouse = 0);
  static void Marry(const std::shared_ptr<CostarData>& a, const std::shared_ptr<CostarData>& b);

  FamilyData* family = nullptr;
  int year = 0;
};

}  // namespace tess::data::testing

/*
 * Turns configured ids into display texts and makes the random draws for names and posts. The
 * methods keep no state and work on the LifeConf tables; several ids pack a row number together
 * with a level or a value, which is taken apart or put together by division by 100 and 10000.
 */
#include "life/VeskTool.h"

#include <vector>

#include "config/LimitTool.h"
#include "life/LifeConf.h"

namespace tess::data {

namespace {
using C = LifeConf;

// Groups the names by index, then by sex, and gives each one the same weight of 1. A missing group
// or an empty draw yields an empty name.
std::string RandomName(int index, int sex) {
  const auto* group = C::Group(C::M().FigureNames, index);
  if (!group) return "";
  const auto* names = C::Group(*group, sex);
  if (!names) return "";
  const auto row = C::PickValue(*names, [](const auto&) { return 1; });
  return row ? row->name : "";
}
}  // namespace

bool VeskTool::ParseLmt(const std::string& lmt, int& a, int& b, int& c) {
  return LimitTool::Parse(lmt, a, b, c);
}

std::string VeskTool::GetPostName(int post) {
  const auto& cm = C::M();
  // Works are tried first, so an id present in both tables gets the work's name.
  if (const auto work = C::Find(cm.WorkItems, post)) return C::Text(work->name);
  if (const auto career = C::Find(cm.CareerItem1s, post)) return C::Text(career->name);
  return "";
}

std::string VeskTool::GetTraitName(int trait) {
  const auto row = C::Find(C::M().FigureTraits, trait / 10000);
  return row ? C::Text(row->name) : "";
}

std::string VeskTool::GetTraitDesc(int trait) {
  const auto row = C::Find(C::M().FigureTraits, trait / 10000);
  if (!row) return "";
  const std::string f = C::Text(row->desc);
  // Trait 30550 is row 3 with the value 550. A text containing a percent sign shows it divided by
  // 100, as 5; any other text shows 550.
  const int value = f.find('%') != std::string::npos ? trait % 10000 / 100 : trait % 10000;
  return C::Format(f, {std::to_string(value)});
}

bool VeskTool::CondCompare(int type, int value, int cond) {
  switch (type) {
    case 1:
      return value > cond;
    case 2:
      return value >= cond;
    case 3:
      return value == cond;
    case 4:
      return value != cond;
    case 5:
      return value < cond;
    case 6:
      return value <= cond;
    default:
      return false;
  }
}

// Takes the first band whose inclusive bounds contain point; -1 means that no post was found.
int VeskTool::RandomPost(int dirct, int point) {
  const auto& cm = C::M();
  const auto* bands = C::Group(cm.StudyWorks, dirct);
  if (!bands) return -1;
  for (const auto& band : *bands) {
    if (band->point_dw > point || point > band->point_up) continue;
    // An ordinary band builds the id directly: direction 3 and level 2 give 30201. A special band
    // draws by weight from career group 302 instead.
    if (band->special <= 0) return dirct * 10000 + band->level * 100 + 1;
    const auto* careers = C::Group(cm.CareerItem2s, dirct * 100 + band->level);
    if (!careers) return -1;
    const auto row = C::PickValue(*careers, [](const auto& r) { return r->weight; });
    return row ? row->id : -1;
  }
  return -1;
}

std::string VeskTool::FaceText(int face, int sex) {
  // Row throws on a face without a row, where the name lookups above return an empty text.
  const auto& row = C::Row(C::M().FigureFaces, face, "FigureFaces");
  return C::Text(sex <= 0 ? row->female : row->male);
}

std::string VeskTool::CharText(int fchar, int sex) {
  const auto& row = C::Row(C::M().FigureChars, fchar, "FigureChars");
  return C::Text(sex <= 0 ? row->female : row->male);
}

std::string VeskTool::RandomFname(int sex) { return RandomName(1, sex); }

std::string VeskTool::RandomLname(int sex) { return RandomName(2, sex); }

}  // namespace tess::data

/*
 * Builds the display texts of a figure from its configuration row and tests limit strings against
 * it. The functions keep no state of their own: the year and the master's figure values are read
 * live from the DataManager singleton, so results can change as the game goes on. Desc gathers the
 * other texts, and the list form of CheckLmt runs the single form.
 */
#include "life/FigureTool.h"

#include "life/DataManager.h"
#include "life/DescribeTool.h"
#include "life/LifeConf.h"
#include "life/LifeLog.h"
#include "life/MasterData.h"
#include "life/VeskData.h"
#include "life/VeskTool.h"

namespace tess::data {

namespace {
using C = LifeConf;

VeskData& Vesk() { return DataManager::Instance().VeskData(); }

std::string Line(const std::string& label, const std::string& value) {
  return C::Label(label) + ": " + value + "\n";
}
}  // namespace

std::string FigureTool::Name(const FigureItem& conf) {
  return C::Text(conf.fname) + C::Text(conf.lname);
}

int FigureTool::Age(const FigureItem& conf) { return Vesk().Year() - conf.birth; }

std::string FigureTool::Face(const FigureItem& conf) {
  return VeskTool::FaceText(conf.face, conf.sex);
}

std::string FigureTool::Char(const FigureItem& conf) {
  return VeskTool::CharText(conf.fchar, conf.sex);
}

std::string FigureTool::Desc(const FigureItem& conf) {
  std::string out = Line("AgeDesc", std::to_string(Age(conf)));
  out += Line("FaceDesc", Face(conf));
  out += Line("CharDesc", Char(conf));
  // A figure whose trait has no name gets neither the trait line nor its description.
  if (const auto trait = VeskTool::GetTraitName(conf.trait); !trait.empty()) {
    out += Line("TraitDesc", trait);
    out += C::Mark(VeskTool::GetTraitDesc(conf.trait)) + "\n";
  }
  if (conf.sex > 0 && !conf.vict_cond.empty())
    out += Line("VictDesc", DescribeTool::GetLmtDesc(conf.vict_cond));
  if (conf.sex == 0) {
    if (!conf.wife_cond.empty()) out += Line("MakeWife", DescribeTool::GetLmtDesc(conf.wife_cond));
    if (!conf.lover_cond.empty())
      out += Line("MakeLover", DescribeTool::GetLmtDesc(conf.lover_cond));
  }
  out += C::Mark(C::Text(conf.desc)) + "\n";
  return out;
}

// Every limit must hold; the first failure ends the loop, and an empty list passes.
bool FigureTool::CheckLmt(const FigureItem& conf, const std::vector<std::string>& lmts) {
  for (const auto& lmt : lmts)
    if (!CheckLmt(conf, lmt)) return false;
  return true;
}

// A string that does not parse, or that asks for a property outside 0 to 2, is logged and counts
// as not met.
bool FigureTool::CheckLmt(const FigureItem& conf, const std::string& lmt) {
  int prop = 0, type = 0, cond = 0;
  if (!VeskTool::ParseLmt(lmt, prop, type, cond)) {
    LifeLog::Error(lmt);
    return false;
  }
  switch (prop) {
    case 0:
      return VeskTool::CondCompare(type, Age(conf), cond);
    case 1:
      return VeskTool::CondCompare(type, conf.sex, cond);
    // With no entry for the figure's id the limit fails whatever the comparison, so absence is not
    // treated as 0.
    case 2: {
      const auto& figures = Vesk().Master().figures;
      auto it = figures.find(conf.id);
      return it != figures.end() && VeskTool::CondCompare(type, it->second, cond);
    }
    default:
      LifeLog::Error(lmt);
      return false;
  }
}

}  // namespace tess::data

/*
 * Turns configuration rows, property keys and limit strings into display text. Ids are resolved to
 * names through the configuration tables, and the parts are joined into labelled lines or into
 * entries separated by two spaces. List builders add the separator after every entry and let
 * DropTail remove the last one. Limit texts are parsed first, and the range of the key then
 * decides whether the master's or the force's wording applies. Some names also depend on the level
 * of the master's force, so the current life must be available.
 */
#include "life/DescribeTool.h"

#include "config/CareerItem.h"
#include "config/FigureItem.h"
#include "config/GoodsItem.h"
#include "config/MasterSign.h"
#include "config/MemoryItem.h"
#include "config/PolicyItem.h"
#include "life/DataManager.h"
#include "life/FigureTool.h"
#include "life/ForceData.h"
#include "life/LifeConf.h"
#include "life/PropKind.h"
#include "life/VeskData.h"
#include "life/VeskTool.h"

namespace tess::data {

namespace {
using C = LifeConf;

std::string Line(const std::string& label, const std::string& value) {
  return C::Label(label) + ": " + value + "\n";
}

// Removes one trailing separator of two spaces; a text without it, such as an empty list, comes
// back unchanged.
std::string DropTail(std::string text) {
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "  ") == 0) text.resize(text.size() - 2);
  return text;
}

// "w万" / "w.d万" with the decimals of rest, where one unit is `unit` and a hundredth `step`.
std::string WithUnit(int64_t value, int64_t unit, const char* name) {
  const int64_t whole = value / unit;
  const int64_t rest = value % unit;
  const int64_t step = unit / 100;
  // The hundredths of a unit, 0 to 99. With unit 10000, 15000 gives d = 50 and prints "1.5"; 10500
  // gives d = 5 and prints "1.05"; 12345 gives d = 23 and prints "1.23".
  const int64_t d = rest / step;
  std::string out = std::to_string(whole);
  if (rest < step) return out + name;
  // A tenth or more needs only the point; below a tenth, a zero must be put in front, or 5
  // hundredths would read as 5 tenths.
  if (d % 10 != 0) return out + (rest >= step * 10 ? "." : ".0") + std::to_string(d) + name;
  return out + "." + std::to_string(d / 10) + name;
}

std::string Suffix(int code) {
  if (code == 1 || code == 2) return "+";
  if (code == 5 || code == 6) return "-";
  return "";
}

// Gives an empty string when the property or the row its value refers to is missing, and
// GetLmtDesc then leaves the entry out. Properties 15 and 14 name one particular row, so the
// comparison code adds no suffix to them.
std::string MasterLmt(int prop, int code, int value, int force_level) {
  const auto& cm = C::M();
  const auto row = C::Find(cm.MasterProps, prop);
  if (!row) return "";
  const std::string head = C::Str("StartMark") + C::Text(row->name) + " ";
  const std::string end = C::Str("EndMark");
  switch (prop) {
    case 15: {
      const auto estate = C::Find(cm.EstateItems, value);
      return estate ? head + C::Text(estate->name) + end : "";
    }
    case 14: {
      const auto memory = C::Find(cm.MemoryItem1s, value);
      return memory ? head + C::Text(memory->name) + end : "";
    }
    case 11: {
      // Sign rows are grouped by force level, so the same value can carry a different title under
      // another force level.
      const auto sign = C::Find(C::Row(cm.MasterSign1s, force_level, "MasterSign1s"), value);
      return sign ? head + C::Text(sign->name) + Suffix(code) + end : "";
    }
    default:
      return head + std::to_string(value) + Suffix(code) + end;
  }
}

// Works as MasterLmt does: values that are ids become row names, an unknown id drops the entry,
// and only ordered values get a suffix.
std::string ForceLmt(int prop, int code, int value) {
  const auto& cm = C::M();
  const auto row = C::Find(cm.ForceProps, prop);
  if (!row) return "";
  const std::string head = C::Str("StartMark") + C::Text(row->name) + " ";
  const std::string end = C::Str("EndMark");
  switch (prop) {
    case 8: {
      const auto region = C::Find(cm.RegionItems, value);
      return region ? head + C::Text(region->name) + end : "";
    }
    case 7: {
      const auto policy = C::Find(cm.PolicyItem1s, value);
      return policy ? head + C::Text(policy->name) + end : "";
    }
    case 1: {
      const auto level = C::Find(cm.ForceLevels, value);
      return level ? head + C::Text(level->name) + Suffix(code) + end : "";
    }
    default:
      return head + std::to_string(value) + Suffix(code) + end;
  }
}

// Without a force the level is 0, which then selects the level 0 group in the sign and family
// level tables.
int MasterForceLevel() {
  const auto force = DataManager::Instance().VeskData().MasterForce();
  return force ? force->level : 0;
}
}  // namespace

std::string DescribeTool::PropName(int key) {
  const auto& cm = C::M();
  const int prop = PropKey::PropOf(key);
  std::string name;
  switch (PropKey::KindOf(key)) {
    case 0:
      if (const auto row = C::Find(cm.MasterProps, prop)) name = row->name;
      break;
    case 1:
      if (const auto row = C::Find(cm.FamilyProps, prop)) name = row->name;
      break;
    case 2:
      if (const auto row = C::Find(cm.ForceProps, prop)) name = row->name;
      break;
    default:
      return "";
  }
  // A missing row leaves the name empty, and returning early keeps an empty key out of the text
  // lookup.
  return name.empty() ? "" : C::Text(name);
}

// Costs are held as positive amounts, so the minus sign is written here.
std::string DescribeTool::GetCostDesc(const tsl::ordered_map<int, int>& cost) {
  std::string out;
  for (const auto& [key, amount] : cost)
    if (amount >= 1) out += PropName(key) + "-" + ValueAddUnit(amount) + "  ";
  return DropTail(std::move(out));
}

std::string DescribeTool::GetGainDesc(int key, int value) {
  if (value == 0) return "";
  // to_string already writes the minus of a loss, so only gains need a sign: 5 gives "+5" and -5
  // gives "-5". Unlike costs, the value is not shortened with a unit.
  return PropName(key) + (value > 0 ? "+" : "") + std::to_string(value);
}

std::string DescribeTool::GetGainDesc(const tsl::ordered_map<int, int>& gain) {
  std::string out;
  for (const auto& [key, value] : gain)
    if (value != 0) out += GetGainDesc(key, value) + "  ";
  return DropTail(std::move(out));
}

std::string DescribeTool::ValueAddUnit(int64_t value) {
  // WithUnit expects a value that is not negative, so a negative one is formatted through its
  // positive twin: -12345 becomes "-1.23万".
  if (value < 0) {
    // The most negative value has no positive twin; it is shown one short.
    const int64_t positive = value == INT64_MIN ? INT64_MAX : -value;
    return "-" + ValueAddUnit(positive);
  }
  if (value < 10000) return std::to_string(value);
  // Cutting keeps the value inside its unit: 99999999 gives 9999 whole and 99 hundredths, so it
  // shows "9999.99万" and never "10000万".
  if (value < 100000000) return WithUnit(value, 10000, "万");
  return WithUnit(value, 100000000, "亿");
}

std::string DescribeTool::GetLmtDesc(const std::vector<std::string>& lmts) {
  const int force_level = MasterForceLevel();
  std::string out;
  for (const auto& lmt : lmts) {
    int key = 0, code = 0, value = 0;
    // Strings that do not parse are skipped, and so are keys outside both ranges below. Key 11
    // goes to MasterLmt as property 11, while key 2008 goes to ForceLmt as property 8.
    if (!VeskTool::ParseLmt(lmt, key, code, value)) continue;
    std::string entry;
    if (key >= 0 && key <= 999)
      entry = MasterLmt(key % 1000, code, value, force_level);
    else if (key >= 2000 && key <= 2999)
      entry = ForceLmt(key % 1000, code, value);
    if (!entry.empty()) out += entry + "  ";
  }
  return DropTail(std::move(out));
}

std::string DescribeTool::GetPostDesc(const CareerItem& conf) {
  // Only the last two digits of the level select the row, so a level of 412 reads row 12.
  const auto& row = C::Row(C::M().CareerLevels, conf.level % 100, "CareerLevels");
  std::string out = Line("CareerLevel", C::Text(row->name));
  out += Line("CareerWage", std::to_string(row->wage));
  out += C::Label(row->buy <= 0 ? "CanotBuy" : "CanBuy") + "\n";
  return out;
}

std::string DescribeTool::GetSignDesc(const MasterSign& conf) {
  // The level's name depends on the force level as well as on the sign's own level, hence the
  // lookup by two keys.
  const auto& level = C::Row2(C::M().FamilyLevels, MasterForceLevel(), conf.level, "FamilyLevels");
  std::string out = Line("LevelDesc", C::Text(level->name));
  out += Line("SignWage", std::to_string(conf.wage));
  out += C::Label(conf.work <= 0 ? "CanotWork" : "CanWork") + "\n";
  return out;
}

std::string DescribeTool::GetPolicyDesc(const PolicyItem& conf) {
  const auto& cm = C::M();
  std::string out =
      Line("KindDesc", C::Text(C::Row(cm.PolicyKinds, conf.kind, "PolicyKinds")->name));
  if (!conf.handle_lmt.empty()) out += Line("LimitDesc", GetLmtDesc(conf.handle_lmt));
  if (!conf.mutex.empty()) {
    std::string names;
    for (int id : conf.mutex) {
      // Here the separator goes in front of each name but the first, so nothing has to be trimmed
      // afterwards.
      if (!names.empty()) names += "  ";
      names += C::Mark(C::Text(C::Row(cm.PolicyItem1s, id, "PolicyItem1s")->name));
    }
    out += Line("MutexDesc", names);
  }
  return out + C::Mark(C::Text(conf.desc)) + "\n";
}

std::string DescribeTool::GetFigureDesc(const FigureItem& conf) {
  std::string out = Line("BirthDesc", std::to_string(conf.birth));
  out += Line("FaceDesc", FigureTool::Face(conf));
  out += Line("CharDesc", FigureTool::Char(conf));
  if (const auto trait = VeskTool::GetTraitName(conf.trait); !trait.empty())
    out += Line("TraitDesc", trait);
  if (conf.sex > 0 && !conf.vict_cond.empty()) out += Line("VictDesc", GetLmtDesc(conf.vict_cond));
  // Rows of sex 0 list the conditions for becoming a wife or a lover; the others list vict_cond
  // above. Empty conditions produce no line.
  if (conf.sex == 0) {
    if (!conf.wife_cond.empty()) out += Line("MakeWife", GetLmtDesc(conf.wife_cond));
    if (!conf.lover_cond.empty()) out += Line("MakeLover", GetLmtDesc(conf.lover_cond));
  }
  return out + C::Mark(C::Text(conf.desc)) + "\n";
}

std::string DescribeTool::GetMemoryDesc(const MemoryItem& conf) {
  const auto& kind = C::Row(C::M().MemoryKinds, conf.kind, "MemoryKinds");
  return Line("KindDesc", C::Text(kind->name)) + C::Mark(C::Text(conf.desc)) + "\n";
}

std::string DescribeTool::GetGoodsDesc(const GoodsItem& conf) {
  const auto& kind = C::Row(C::M().GoodsKinds, conf.kind, "GoodsKinds");
  return Line("KindDesc", C::Text(kind->name)) + C::Mark(C::Text(conf.desc)) + "\n";
}

std::string DescribeTool::GetInfoDesc(const std::string& info,
                                      const std::vector<std::string>& args) {
  // The format always receives five arguments: missing ones stay empty and those past the fifth
  // are ignored. Each argument passes through the text lookup before it is inserted.
  std::string a[5];
  for (std::size_t i = 0; i < 5 && i < args.size(); ++i) a[i] = C::Text(args[i]);
  return C::Format(C::Text(info), {a[0], a[1], a[2], a[3], a[4]});
}

}  // namespace tess::data

/*
 * Models one member of the master's family: display texts, limit checks, the master's actions on
 * the member, and the saved form. Year, title and spouse name are read through the family and its
 * life, so they follow the current state instead of being stored. The Do methods apply the
 * configured gain, change the member or the master where the action calls for it, then send a tip
 * and a note. Changes to a member's own fields are reported through the family's Change.
 */
#include "life/CostarData.h"

#include <cstdint>

#include "config/CostarOprt.h"
#include "foundation/DataParseTool.h"

#include "life/DescribeTool.h"
#include "life/FamilyData.h"
#include "life/LifeConf.h"
#include "life/LifeLog.h"
#include "life/MasterData.h"
#include "life/RelatType.h"
#include "life/VeskData.h"
#include "life/VeskTool.h"

namespace tess::data {

namespace {
using C = LifeConf;
}  // namespace

// Nearly every method goes through this pointer, so the family must be non-null and outlive the
// member.
CostarData::CostarData(FamilyData* family) : family(family) {}

int CostarData::Year() const { return family->Life().Year(); }

// Derived from the life's year, so it needs no yearly update and keeps counting after death: birth
// 10 in year 35 gives 25.
int CostarData::Age() const { return Year() - birth; }

std::string CostarData::Name() const { return C::Text(fname) + C::Text(lname); }

// One relation has two titles, and the master's leadership picks between them, so the result can
// change while this member stays the same.
std::string CostarData::Sign() const {
  const auto& row = C::Row(C::M().CostarRelats, relat, "CostarRelats");
  return C::Text(family->Life().Master().IsLeader() ? row->special : row->general);
}

std::string CostarData::Face() const { return VeskTool::FaceText(face, sex); }

std::string CostarData::Char() const { return VeskTool::CharText(fchar, sex); }

// A negative value stands for the master; anything else is looked up as a member's ident. An
// unknown ident gives an empty name, and Desc then leaves the line out.
std::string CostarData::Spouse() const {
  if (spouse < 0) return family->Life().Master().Name();
  const auto other = family->GetCostar(spouse);
  return other ? other->Name() : "";
}

// Zero or less means no year of death is set. The year itself counts: with death 60, year 59 gives
// false and year 60 true.
bool CostarData::Death() const { return death > 0 && Year() >= death; }

std::string CostarData::PostAndTraitLines() const {
  std::string out;
  if (const auto post_name = VeskTool::GetPostName(post); !post_name.empty())
    out += C::Label("PostDesc") + post_name + "\n";
  if (const auto trait_name = VeskTool::GetTraitName(trait); !trait_name.empty()) {
    out += C::Label("TraitDesc") + trait_name + "\n";
    out += C::Mark(VeskTool::GetTraitDesc(trait)) + "\n";
  }
  return out;
}

// The short form of Desc, without title, spouse, pregnancy and figure text.
std::string CostarData::Simple() const {
  std::string out = C::Label("AgeDesc") + ": " + std::to_string(Age()) + "\n";
  out += C::Label("FaceDesc") + Face() + "\n";
  out += C::Label("CharDesc") + Char() + "\n";
  return out + PostAndTraitLines();
}

std::string CostarData::Desc() const {
  std::string out = C::Label("AgeDesc") + ": " + std::to_string(Age()) + "\n";
  out += C::Label("SignDesc") + Sign() + "\n";
  out += C::Label("FaceDesc") + Face() + "\n";
  out += C::Label("CharDesc") + Char() + "\n";
  if (const auto s = Spouse(); !s.empty()) out += C::Label("SpouseDesc") + s + "\n";
  out += PostAndTraitLines();
  if (baby > 0) out += C::Label("HaveBaby") + "\n";
  // The member's ident doubles as the key into the figure table; members without a row there get
  // no extra text.
  if (const auto figure = C::Find(C::M().FigureItem1s, ident))
    out += C::Mark(C::Text(figure->desc)) + "\n";
  return out;
}

// The trait packs a row id and an amount: 30015 finds row 3 and gives 15 if that row's buff_key
// equals key. A missing row or another key gives 0.
int CostarData::GetBuff(int key) const {
  const auto row = C::Find(C::M().FigureTraits, trait / 10000);
  return row && row->buff_key == key ? trait % 10000 : 0;
}

// All limits must hold; the first failing one ends the check, and an empty list passes.
bool CostarData::CheckLmt(const std::vector<std::string>& lmts) const {
  for (const auto& lmt : lmts)
    if (!CheckLmt(lmt)) return false;
  return true;
}

// The first number selects what is compared: 0 age, 1 sex, 2 relation. A text that does not parse,
// or another selector, is logged and counts as not met.
bool CostarData::CheckLmt(const std::string& lmt) const {
  int prop = 0, type = 0, cond = 0;
  if (!VeskTool::ParseLmt(lmt, prop, type, cond)) {
    LifeLog::Error(lmt);
    return false;
  }
  switch (prop) {
    case 0:
      return VeskTool::CondCompare(type, Age(), cond);
    case 1:
      return VeskTool::CondCompare(type, sex, cond);
    case 2:
      return VeskTool::CondCompare(type, relat, cond);
    default:
      LifeLog::Error(lmt);
      return false;
  }
}

// ---- what the master does with a member ------------------------------------------------------

std::string CostarData::OprtNote(const CostarOprt& conf) const {
  // Title and name are read at the moment of the call, so a caller that has already changed the
  // relation gets the new title.
  return C::Format(C::Text(conf.note), {Sign(), Name()});
}

// The gain is granted before the roll and whatever its outcome; the roll decides only the repute
// and which tip is shown.
void CostarData::DoPiety(const CostarOprt& conf) {
  auto& life = family->Life();
  life.DoGain(conf.gain);
  if (CommonTool::Random(0, 100) < C::Int("PietyReputeRate")) {
    const int amount = C::Int("PietyAddRepute");
    life.Master().ChgProp(static_cast<int>(MasterPropType::Repute), amount);
    life.DoTipNotify(C::Format(C::Text(conf.sucs_tip), {std::to_string(amount)}));
  } else {
    life.DoTipNotify(C::Format(C::Text(conf.fail_tip), {Name()}));
  }
  life.DoNoteNotify(OprtNote(conf));
}

void CostarData::DoLove(const CostarOprt& conf) {
  auto& life = family->Life();
  life.DoGain(conf.gain);
  const auto& rates = C::M().CostarRates;
  const auto frow = C::Find(rates, Age());
  const auto mrow = C::Find(rates, life.Master().Age());
  // Each side's rate comes from the row of its own age, and a missing row counts as 0, which rules
  // out conception. The rates multiply against a roll on a scale of 10000: 50 and 40 give 2000,
  // about one in five.
  const int64_t frate = frow ? frow->baby_frate : 0;
  const int64_t mrate = mrow ? mrow->baby_mrate : 0;
  // The roll is made even for a wife already with child; she simply cannot conceive again.
  if (CommonTool::Random(0, 10000) < frate * mrate && baby <= 0) {
    baby = 1;  // the child comes at the next year turn
    family->Change();
    life.DoTipNotify(C::Format(C::Text(conf.sucs_tip), {Name()}));
    life.DoNoteNotify(OprtNote(conf) + "  " +
                      C::Format(C::Text("CostarBabyNote"), {Sign(), Name()}));
  } else {
    life.DoTipNotify(C::Format(C::Text(conf.fail_tip), {Name()}));
    life.DoNoteNotify(OprtNote(conf));
  }
}

void CostarData::DoTeach(const CostarOprt& conf) {
  auto& life = family->Life();
  life.DoGain(conf.gain);
  const auto& row = C::Row(C::M().FigureChars, fchar, "FigureChars");
  // A negative up_next marks a character with no further step; the test stops there and no roll is
  // made.
  if (row->up_next >= 0 && CommonTool::Random(0, 100) < row->up_rate) {
    // Set before the texts are built, so Char() in the tip and the note names the new character.
    fchar = row->up_next;
    family->Change();
    life.DoTipNotify(C::Format(C::Text(conf.sucs_tip), {Name(), Char()}));
    life.DoNoteNotify(OprtNote(conf) + "  " +
                      C::Format(C::Text("CostarCharNote"), {Sign(), Name(), Char()}));
  } else {
    life.DoTipNotify(C::Format(C::Text(conf.fail_tip), {Name()}));
    life.DoNoteNotify(OprtNote(conf));
  }
}

void CostarData::DoSetdw(const CostarOprt& conf) {
  auto& life = family->Life();
  // The family may hold the last reference to this member.
  const auto keep = family->GetCostar(ident);
  // Removal comes before the gain and the messages; OprtNote below still reads this member's
  // fields, which is why it has to stay alive until the end.
  family->DelCostar(ident);
  life.DoGain(conf.gain);
  life.DoTipNotify(DescribeTool::GetGainDesc(conf.gain));
  life.DoNoteNotify(OprtNote(conf));
}

void CostarData::DoSetup(const CostarOprt& conf) {
  auto& life = family->Life();
  // Taken before the relation changes, because the closing note names both the old title and the
  // new one.
  const std::string old_sign = Sign();
  relat = static_cast<int>(RelatType::妻);
  life.DoGain(conf.gain);
  family->Change();
  std::string tip = C::Format(C::Text(conf.sucs_tip), {Name()});
  // The gain text is added only when there is a gain, so the tip does not end in bare spaces.
  if (!conf.gain.empty()) tip += "  " + DescribeTool::GetGainDesc(conf.gain);
  life.DoTipNotify(tip);
  life.DoNoteNotify(OprtNote(conf) + "  " +
                    C::Format(C::Text("CostarRelatNote"), {old_sign, Name(), Sign()}));
}

// ---- saved form ----------------------------------------------------------------------------

void CostarData::Init(const Record& table) {
  // The keys mirror those of Pack; a field added to only one of the two would not survive saving
  // and loading. The family pointer is not part of the record and comes from the constructor.
  DataParseTool::Parse(table, "ident", ident, 0);
  DataParseTool::Parse(table, "fname", fname, "");
  DataParseTool::Parse(table, "lname", lname, "");
  DataParseTool::Parse(table, "head", head, "");
  DataParseTool::Parse(table, "sex", sex, 0);
  DataParseTool::Parse(table, "birth", birth, 0);
  DataParseTool::Parse(table, "death", death, 0);
  DataParseTool::Parse(table, "relat", relat, 0);
  DataParseTool::Parse(table, "fchar", fchar, 0);
  DataParseTool::Parse(table, "trait", trait, 0);
  DataParseTool::Parse(table, "dirct", dirct, 0);
  DataParseTool::Parse(table, "point", point, 0.0f);
  DataParseTool::Parse(table, "face", face, 0);
  DataParseTool::Parse(table, "post", post, 0);
  DataParseTool::Parse(table, "baby", baby, 0);
  DataParseTool::Parse(table, "spouse", spouse, 0);
}

// Stores the sixteen raw fields only; age, title and the other texts are worked out again from
// them after loading.
Record CostarData::Pack() const {
  Record t = Record::NewObject(16);
  t.AddNew("ident", ident);
  t.AddNew("fname", fname);
  t.AddNew("lname", lname);
  t.AddNew("head", head);
  t.AddNew("sex", sex);
  t.AddNew("birth", birth);
  t.AddNew("death", death);
  t.AddNew("relat", relat);
  t.AddNew("fchar", fchar);
  t.AddNew("trait", trait);
  t.AddNew("dirct", dirct);
  t.AddNew("point", point);
  t.AddNew("face", face);
  t.AddNew("post", post);
  t.AddNew("baby", baby);
  t.AddNew("spouse", spouse);
  return t;
}

}  // namespace tess::data

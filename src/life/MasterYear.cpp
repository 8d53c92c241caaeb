/*
 * Sets up a newborn master and carries a living one through each following year. Create fills the
 * fields from the configuration tables, the family and the account's guest level, then runs the
 * first round of incomes and random steps. NextYear repeats that round, adds MasterGain and runs
 * the Calc steps, which remove people who die or leave. FamilyGain and PalaceGain change
 * properties through ChgProp and post a note through Life(). Create and NextYear both call
 * Change() once their steps are done.
 */
#include "life/MasterData.h"

#include <algorithm>

#include "life/CostarData.h"
#include "life/DataManager.h"
#include "life/EventArgs.h"
#include "life/FamilyData.h"
#include "life/FigureTool.h"
#include "life/ForceData.h"
#include "life/LifeConf.h"
#include "life/LifeLog.h"
#include "life/SpaceData.h"
#include "life/VeskData.h"
#include "life/VeskTool.h"

namespace tess::data {

namespace {
using C = LifeConf;
constexpr int P(MasterPropType t) { return static_cast<int>(t); }
}  // namespace

// ---- creation and the yearly update -----------------------------------------------------

void MasterData::Create(int story) {
  Reset();
  OnPropNotify.Clear();
  const auto& cm = C::M();
  const auto& story_row = C::Row(cm.StoryItems, story, "StoryItems");
  auto& family = GetFamily();
  const auto father = family.GetCostar(RelatType::父);
  const auto mother = family.GetCostar(RelatType::母);

  sex = 1;
  birth = story_row->year;
  death = 0;
  fname = family.fname;
  lname = VeskTool::RandomLname(1);

  for (const auto& [id, row] : cm.MasterProps)
    if (row->save_flag > 0) props[id] = 0;
  // A zero entry for each configured id lets later code find a value even for a study, probe or
  // work that was never touched.
  for (const auto& [id, row] : cm.StudyItems) {
    fstudys[id] = 0;
    studys[id] = 0;
  }
  for (const auto& [id, row] : cm.ProbeItems) probes[id] = 0;
  for (const auto& [id, row] : cm.WorkItems) works[id] = 0;
  if (const auto force = GetForce())
    for (const auto& [region, mark] : force->regions) regions.insert(region);

  // Looks between the parents' looks; without both parents any looks can come.
  const int lo = father && mother ? std::min(father->face, mother->face) : INT32_MIN;
  const int hi = father && mother ? std::max(father->face, mother->face) : INT32_MAX;
  // Rows outside the range weigh 0. With a father at face 3 and a mother at face 6, lo is 3 and hi
  // is 6, so levels 3 to 6 keep their own weight. If no row is picked, the face becomes 0.
  const auto face = C::PickValue(cm.FigureFaces, [lo, hi](const auto& row) {
    return row->level >= lo && row->level <= hi ? row->weight : 0;
  });
  props[P(MasterPropType::Face)] = face ? face->level : 0;

  const auto guest = DataManager::Instance().SpaceData().LevelConf();
  if (!guest) throw std::out_of_range("GuestLevels has no row for the account's level");
  props[P(MasterPropType::AgeLmt)] = guest->age_lmt;
  props[P(MasterPropType::Energy)] = guest->energy_lmt;
  props[P(MasterPropType::EnergyLmt)] = guest->energy_lmt;

  const auto& force_row = C::Row(cm.ForceItems, family.force, "ForceItems");
  // The starting sign depends on two keys: force level 2 and family level 3 select row 2/3, and
  // its fsign becomes the sign.
  const auto& level_row = C::Row2(cm.FamilyLevels, force_row->level, family.level, "FamilyLevels");
  props[P(MasterPropType::Sign)] = level_row->fsign;
  signs.push_back(level_row->fsign);

  // The payouts come after the sign is stored, because PalaceGain's wage row depends on it.
  RandomMemory();
  FamilyGain();
  EstateGain();
  PalaceGain();
  OfficeGain();
  RandomWork();
  RandomTask();
  Change();
}

// Incomes run before the Calc steps, so people who die or leave this year are still on the lists
// while the incomes are worked out.
void MasterData::NextYear() {
  workhs.clear();
  // Written straight into props, which announces nothing; the Raise at the end tells the
  // listeners.
  props[P(MasterPropType::Energy)] = GetProp(MasterPropType::EnergyLmt);
  RandomMemory();
  MasterGain();
  FamilyGain();
  EstateGain();
  PalaceGain();
  OfficeGain();
  CalcLower();
  CalcFigure();
  CalcBeauty();
  RandomWork();
  RandomTask();
  Change();
  // Raised last, because handlers run inside Raise and should find the year's changes complete.
  OnPropNotify.Raise(MasterPropType::Age);
  OnPropNotify.Raise(MasterPropType::Energy);
}

void MasterData::MasterGain() {
  ChgProp(P(MasterPropType::Repute), Life().GetBuff(3));
  ChgProp(P(MasterPropType::Impact), Life().GetBuff(4));
}

// The allowance ends once the age reaches LegalAdultAge: if that were 16, a master of 15 is paid
// and one of 16 is not. A missing row or an incomplete money range is logged and skips only this
// payment, so the rest of the year still runs.
void MasterData::FamilyGain() {
  if (Age() >= C::Int("LegalAdultAge")) return;
  const int force_level = ForceLevel();
  const int family_level = GetProp(MasterPropType::Level);
  const auto row = C::Find2(C::M().FamilyLevels, force_level, family_level);
  const std::string key = std::to_string(force_level) + "/" + std::to_string(family_level);
  if (!row) {
    LifeLog::Error("FamilyLevels has no row " + key + ": no family allowance");
    return;
  }
  if (row->money.size() < 2) {
    LifeLog::Error("FamilyLevels row " + key + " has no money range: no family allowance");
    return;
  }
  // A range of 10 to 20 that draws 15 passes 15 to Money and ends the note with +15; a draw of 0
  // or less changes nothing and posts no note.
  const int amount = CommonTool::Random(row->money[0], row->money[1]);
  if (amount <= 0) return;
  ChgProp(P(MasterPropType::Money), amount);
  Life().DoNoteNotify(C::Text("FamilyDesc") + ": " + C::Text("GiftMoney") + "+" +
                      std::to_string(amount));
}

void MasterData::PalaceGain() {
  const auto row = SignRow();
  if (!row) {
    LifeLog::Error("MasterSign1s has no row " + std::to_string(ForceLevel()) + "/" +
                   std::to_string(GetProp(MasterPropType::Sign)) + ": no palace wage");
    return;
  }
  const int wage = row->wage;
  ChgProp(P(MasterPropType::Money), wage);
  const int favour = GetBuff(6);
  ChgProp(P(MasterPropType::Favor), favour);
  const std::string p = C::Text("PalaceDesc") + ": ";
  const std::string w = C::Text("SignWage") + "+" + std::to_string(wage);
  const std::string f = C::Text("FavorDesc") + "+" + std::to_string(favour);
  // The note names only what was paid: wage 50 with favour 0 shows the wage alone, 50 with 2 shows
  // both, and two zeros post nothing.
  if (wage >= 1 && favour == 0)
    Life().DoNoteNotify(p + w);
  else if (wage == 0 && favour >= 1)
    Life().DoNoteNotify(p + f);
  else if (wage >= 1 && favour >= 1)
    Life().DoNoteNotify(p + w + "  " + f);
}

// Works in two stages. A lower without a year in lowerds is drawn for death, and a hit only raises
// the LowerDeath event. Removal happens in a pass where lowerds holds a year no later than the
// current one: a stored 1205 keeps the lower through 1204 and drops it in 1205.
void MasterData::CalcLower() {
  const auto& cm = C::M();
  const int year = Life().Year();
  std::vector<int> gone;
  for (int id : lowers) {
    const auto& fig = C::Row(cm.FigureItem1s, id, "FigureItem1s");
    auto due = lowerds.find(id);
    if (due == lowerds.end()) {
      const auto rate = C::Find(cm.CostarRates, FigureTool::Age(*fig));
      // death_rate counts out of ten thousand: at 300, a draw of 299 is a death and a draw of 300
      // survives. An age without a rate row skips the draw and goes on to the event.
      if (rate && CommonTool::Random(0, 10000) >= rate->death_rate) continue;
      EventArgs args;
      args["id"] = id;
      Life().DoEventNotify("LowerDeath", args);
    } else if (due->second <= year) {
      gone.push_back(id);
      Life().DoNoteNotify(C::Format(C::Text("LowerDeathNote"), {FigureTool::Name(*fig)}));
    }
  }
  // Erasing waits until the loop is over, since it would invalidate the iterators of the set being
  // walked. Both containers drop the id, so no due year stays behind for a lower who is gone.
  for (int id : gone) {
    lowers.erase(id);
    lowerds.erase(id);
  }
  if (!gone.empty()) Change();
}

// Sex decides how a figure goes. Nonzero takes the yearly death draw; 0 stays until older than
// FemaleLeaveLmt, so with a limit of 30, age 30 stays and age 31 leaves with the marriage note.
void MasterData::CalcFigure() {
  const auto& cm = C::M();
  const int leave = C::Int("FemaleLeaveLmt");
  const std::string d = C::Text("FigureDeathNote");
  const std::string m = C::Text("FigureMarryNote");
  std::vector<int> gone;
  for (const auto& [id, points] : figures) {
    const auto& fig = C::Row(cm.FigureItem1s, id, "FigureItem1s");
    const int age = FigureTool::Age(*fig);
    if (fig->sex != 0) {
      const auto rate = C::Find(cm.CostarRates, age);
      if (rate && CommonTool::Random(0, 10000) >= rate->death_rate) continue;
      gone.push_back(id);
      Life().DoNoteNotify(C::Format(d, {FigureTool::Name(*fig)}));
    } else if (age > leave) {
      gone.push_back(id);
      Life().DoNoteNotify(C::Format(m, {FigureTool::Name(*fig)}));
    }
  }
  for (int id : gone) figures.erase(id);
  if (!gone.empty()) Change();
}

void MasterData::CalcBeauty() {
  const int leave = C::Int("FemaleLeaveLmt");
  const int year = Life().Year();
  // Walks from the back, so an erase shifts only entries already visited. The test reads i before
  // it is decremented, so an empty list ends at once.
  for (auto i = beautys.size(); i-- > 0;) {
    if (year - beautys[i]->birth <= leave) continue;
    // Copied before the erase, which may release the last reference to the companion.
    const std::string name = beautys[i]->Name();
    beautys.erase(beautys.begin() + static_cast<std::ptrdiff_t>(i));
    Life().DoNoteNotify(C::Format(C::Text("BeautyMarryNote"), {name}));
    Change();
  }
}

}  // namespace tess::data

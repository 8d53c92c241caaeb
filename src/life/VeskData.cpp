/*
 * Carries one life through founding, loading, yearly advance, saving and final scoring. Create and
 * Load fill the same set of sections, which share one storage manager, so that manager's Init has
 * to choose the slot before a section is read or built. Property keys arrive as plain numbers and
 * are routed to the master, the family or the master's force; the force is looked up through the
 * family and may be absent. Save passes the sections to the store and ends in one ForceSave that
 * also writes the story history.
 */
#include "life/VeskData.h"

#include "life/AchievementData.h"
#include "life/CostarData.h"
#include "life/DataManager.h"
#include "life/FamilyData.h"
#include "life/ForceData.h"
#include "life/LifeConf.h"
#include "life/LifeLog.h"
#include "life/LifeMath.h"
#include "life/MasterData.h"
#include "life/PropKind.h"
#include "life/RecordData.h"
#include "life/ResultData.h"
#include "life/SpaceData.h"
#include "life/StoryData.h"
#include "life/VeskTool.h"
#include "life/WorldData.h"
#include "storage/StorageInt.h"
#include "storage/StorageMgr.h"
#include "storage/StorageTool.h"

#include <stdexcept>

namespace tess::data {

namespace {
using C = LifeConf;
constexpr int P(MasterPropType t) { return static_cast<int>(t); }
}  // namespace

// The manager is declared first in the class, so it exists before the sections that are handed a
// reference to it and is destroyed after them. The sections also receive this while the object is
// still half built.
VeskData::VeskData()
    : storage_mgr_(std::make_unique<data::StorageMgr>()),
      year_(std::make_unique<StorageInt>(this, *storage_mgr_, "year")),
      born_(std::make_unique<StorageInt>(this, *storage_mgr_, "born")),
      story_(std::make_unique<StorageInt>(this, *storage_mgr_, "story")),
      world_(std::make_unique<WorldData>(this, *storage_mgr_, "world")),
      achievement_(std::make_unique<AchievementData>(this, *storage_mgr_, "Achievement")),
      family_(std::make_unique<FamilyData>(this, *storage_mgr_, "family")),
      master_(std::make_unique<MasterData>(this, *storage_mgr_, "master")),
      record_(std::make_unique<RecordData>(this, *storage_mgr_, "record")) {}

// Defaulted here because the header only forward-declares the section types, and unique_ptr needs
// them complete to delete them.
VeskData::~VeskData() = default;

int VeskData::Year() const { return year_->Value(); }
int VeskData::Born() const { return born_->Value(); }
int VeskData::StoryId() const { return story_->Value(); }

bool VeskData::Exist(int index) const { return data::StorageMgr::Exist(index); }

// The sections are filled before the damage check and are not rolled back, so after a false return
// they hold what this slot gave, not the life that was loaded before.
bool VeskData::Load(int index) {
  storage_mgr_->Init(index, false);
  record_->Load();
  year_->Load();
  born_->Load();
  story_->Load();
  world_->Load();
  family_->Load();
  master_->Load();
  achievement_->Load();
  // Without these the life cannot go on as it was; their texts are kept, the slot stays.
  const StorageData* const needed[] = {master_.get(), year_.get(), born_.get(), story_.get()};
  for (const StorageData* part : needed) {
    if (part->Damaged()) {
      LifeLog::Error("VeskData Load Error: slot " + std::to_string(index) + " has a damaged \"" + part->Key() +
                     "\"; the life is not resumed");
      return false;
    }
  }
  // The story data lives in DataManager, outside this object, so it has to be pointed at the
  // loaded story once story_ is known to be readable.
  DataManager::Instance().StoryData().Init(StoryId());
  // Raised last, when the sections are loaded and a handler can read them.
  if (master_->Death()) DoEventNotify("MasterDeath", {});
  return true;
}

// Adds up only positive weights, so a negative row cannot cancel a good one: 30, 0 and -5 give 30.
// A birth without a group gives 0, which Create refuses.
int VeskData::FoundingWeight(int born) const {
  const auto* inits = C::Group(C::M().FamilyInits, born);
  int64_t sum = 0;
  if (inits)
    for (const auto& row : *inits)
      if (row->weight > 0) sum += row->weight;
  return LifeMath::Saturate(sum);
}

bool VeskData::Create(int index, int story, int born) {
  // Checked before the slot is erased, so a birth that cannot found a family loses nothing.
  if (FoundingWeight(born) <= 0) {
    LifeLog::Error("VeskData Create Error: birth " + std::to_string(born) + " founds no family");
    return false;
  }
  auto& dm = DataManager::Instance();
  const auto guest = C::Find(C::M().GuestLevels, dm.SpaceData().Level());
  if (!guest || !C::M().StoryItems.contains(story)) {
    LifeLog::Error("VeskData Create Error: no guest level " + std::to_string(dm.SpaceData().Level()) +
                   " or no story " + std::to_string(story));
    return false;
  }
  dm.StoryData().Init(story);
  const int age = guest->init_age;
  // The old life is erased by the first save below, in the same transaction.
  storage_mgr_->Init(index, true);
  try {
    // The new life is built in memory only, so an exception here has written nothing to the slot
    // and dropping the pending erase is enough to undo it.
    BuildLife(story, born, age);
  } catch (const std::exception& error) {
    LifeLog::Error(std::string("VeskData Create Error: ") + error.what());
    storage_mgr_->Init(index, false);  // forgets the erase: the old life stays whole
    return false;
  }
  // Saved before the notification, so handlers of MasterStart meet a life that is already stored.
  Save();
  DoEventNotify("MasterStart", {});
  return true;
}

// The order matters: NoteYear writes into the record and reads the year, so both are set up before
// it.
void VeskData::BuildLife(int story, int born, int age) {
  record_->Create();
  achievement_->Clear();
  // The story's year is the year of birth: a story set in 600 with a starting age of 16 opens in
  // 616. Row throws if the story has no row.
  year_->Init(C::Row(C::M().StoryItems, story, "StoryItems")->year + age);
  born_->Init(born);
  NoteYear();
  story_->Init(story);
  // The world is built for a life without family or master yet, never for the previous one.
  family_->Reset();
  master_->Reset();
  // Reads Year() and, while replaying past history, calls back into CheckLmt and DoGain on this
  // object, so the year, the family and the master must be in their starting state by now.
  world_->Create();
  // A refusal becomes an exception so that Create handles it in the same way as a missing row.
  if (!family_->Create(story, born, age)) throw std::runtime_error("no family for birth " + std::to_string(born));
  master_->Create(story);
}

// ForceSave comes last because it commits what the sections have handed over before it.
void VeskData::Save() {
  year_->Save();
  born_->Save();
  story_->Save();
  world_->Save();
  family_->Save();
  master_->Save();
  record_->Save();
  achievement_->Save();
  // The story history commits with the slot: one transaction.
  storage_mgr_->ForceSave([] { DataManager::Instance().StoryData().Write(); });
}

void VeskData::NoteYear() {
  DoNoteNotify(C::Format(C::Text("CurrentYearNote"), {std::to_string(Year())}));
}

// Saves on both paths, so a death from old age is stored as well.
void VeskData::NextYear() {
  // Asked before the year moves: a master who dies here does so in the current year, and no event
  // is drawn and no section advances.
  if (master_->SoonAging()) {
    master_->DoDeath(MasterDeathType::老死);
  } else {
    // Raised first, because the note, the event limits and the world's history lookup all read the
    // new year.
    year_->SetValue(Year() + 1);
    NoteYear();
    // Drawn before the world, family and master advance, so its limits see the new year but last
    // year's standing. The 0 is unused for this kind.
    RandEvent(EventKind::Item, 0);
    world_->NextYear();
    family_->NextYear();
    master_->NextYear();
    achievement_->NextYear();
  }
  Save();
}

// Draws at most one event from the pool of the given kind; main_id selects the group for every
// kind but Item. A missing group or an empty draw returns false, with nothing raised or recorded.
bool VeskData::RandEvent(EventKind kind, int main_id) {
  const auto& cm = C::M();
  // A weight of 0 keeps a row out of the draw. With count_lmt 2, a row recorded twice is out; a
  // negative count_lmt means no cap.
  const auto weigh = [this](const auto& row) {
    if (row->count_lmt >= 0 && record_->GetEvent(row->id) >= row->count_lmt) return 0;
    if (!CheckLmt(row->appear_lmt)) return 0;
    return row->weight;
  };
  std::shared_ptr<const EventItem> picked;
  switch (kind) {
    case EventKind::Item:
      picked = C::PickValue(cm.EventItems, weigh);
      break;
    case EventKind::Work:
      if (const auto* pool = C::Group(cm.EventWork2s, main_id)) picked = C::PickValue(*pool, weigh);
      break;
    case EventKind::Study:
      if (const auto* pool = C::Group(cm.EventStudy2s, main_id))
        picked = C::PickValue(*pool, weigh);
      break;
    case EventKind::Actvty:
      if (const auto* pool = C::Group(cm.EventActvty2s, main_id))
        picked = C::PickValue(*pool, [&](const auto& row) {
          // The common limits go first, so the master is asked about figures and regions only for
          // rows that could still be drawn.
          const int w = weigh(row);
          if (w <= 0) return 0;
          if (row->figure >= 1 && !master_->CanFigure()) return 0;
          if (row->region >= 1 && !master_->CanRegion()) return 0;
          return w;
        });
      break;
  }
  if (!picked) return false;
  EventArgs args;
  args["conf"] = picked;
  // Raised before the event is counted, so a handler that reads the record sees the count without
  // this occurrence.
  DoEventNotify("EventAppear", args);
  record_->AddEvent(picked->id);
  return true;
}

// Copies the master's standing into a fresh result, then derives scores and remarks from it. The
// life is not changed, but the remarks are drawn at random, so two calls on the same life can
// differ.
std::shared_ptr<ResultData> VeskData::BuildResult() const {
  const auto& cm = C::M();
  const auto& m = *master_;
  auto r = std::make_shared<ResultData>();
  r->fname = m.fname;
  r->lname = m.lname;
  r->sex = m.sex;
  r->age = m.Age();
  r->born = Born();
  r->death = m.death;
  r->repute = m.GetProp(MasterPropType::Repute);
  r->impact = m.GetProp(MasterPropType::Impact);
  r->money = m.GetProp(MasterPropType::Money);
  r->sign = m.GetProp(MasterPropType::Sign);
  r->post = m.GetProp(MasterPropType::Post);
  const auto force = MasterForce();
  // A master without a force counts as level 0, and the sign score below is then looked up under
  // that level.
  r->flevel = force ? force->level : 0;
  r->spouses = m.GetProp(MasterPropType::SpouseCnt);
  r->childs = m.GetProp(MasterPropType::ChildCnt);
  r->ident = 0;
  r->upload = 0;
  r->score = 0;
  r->temp = false;

  int64_t total = 0;
  // A row of an unknown kind is skipped and leaves no entry in scores.
  for (const auto& [kind, row] : cm.MasterScores) {
    int64_t points = 0;
    switch (row->kind) {
      case 1:
        // A ratio of 0.5 on 301 money gives 150.5, which Trunc turns into whole points.
        points = LifeMath::Trunc(row->ratio * static_cast<float>(r->money));
        break;
      case 2:
        points = LifeMath::Trunc(row->ratio * static_cast<float>(r->repute));
        break;
      case 3:
        points = LifeMath::Trunc(row->ratio * static_cast<float>(r->impact));
        break;
      case 4:
        points = C::Row2(cm.MasterSign1s, r->flevel, r->sign, "MasterSign1s")->score;
        break;
      case 5: {
        const auto level = C::Find(cm.CareerLevels, m.GetProp(MasterPropType::Clevel));
        // Without a matching level the kind is left out of scores altogether, instead of appearing
        // with 0.
        if (!level) continue;
        points = level->score;
        break;
      }
      case 6:
        // Widened before multiplying: a property of 50000 times a score of 50000 is 2500000000,
        // more than a 32-bit int can hold.
        for (const auto& [id, study] : cm.StudyItems)
          points += static_cast<int64_t>(m.GetProp(study->gain_key)) * study->score;
        break;
      case 7:
        for (const auto& [id, lv] : m.estates)
          points += C::Row2(cm.EstateLevels, id, lv, "EstateLevels")->score;
        break;
      case 8:
        for (int id : m.memorys) points += C::Row(cm.MemoryItem1s, id, "MemoryItem1s")->score;
        break;
      default:
        continue;
    }
    // Each kind is cut to the int range before it is added, so the total is built from the same
    // values that are stored in scores.
    const int value = LifeMath::Saturate(points);
    r->scores[row->kind] = value;
    total += value;
  }
  r->score = LifeMath::Saturate(total);

  // At most one remark per group. Rows whose limit fails weigh 0, and a group with no eligible row
  // adds nothing.
  for (const auto& [kind, group] : cm.RemarkItem2s) {
    const auto pick = C::PickValue(
        group, [this](const auto& row) { return CheckLmt(row->lmt) ? row->weight : 0; });
    if (pick) r->remarks.push_back(pick->id);
  }
  return r;
}

// Reads a single stored value, "3_story" for slot 3, without touching the life held in the
// sections.
int VeskData::Story(int index) const {
  return StorageTool::LoadInt(std::to_string(index) + "_story");
}

// A tip only reaches the listeners; unlike a note, it is not added to the record.
void VeskData::DoTipNotify(const std::string& info) { OnTipNotify.Raise(info); }

void VeskData::DoNoteNotify(const std::string& info) {
  OnNoteNotify.Raise(info);
  record_->AddNote(info);
}

void VeskData::DoEventNotify(const std::string& name, const EventArgs& args) {
  OnEventNotify.Raise(name, args);
}

// ---- property keys -------------------------------------------------------------------------

std::shared_ptr<ForceData> VeskData::MasterForce() const {
  // Looked up afresh on each call, since both the family's force and the world's forces can change
  // during a life. Callers must handle null.
  return world_->GetForce(family_->force);
}

// Key 1005 splits into kind 1 and property 5, so the family answers. A missing force and an
// unknown kind both read as 0.
int VeskData::GetProp(int key) const {
  const int prop = PropKey::PropOf(key);
  switch (PropKey::KindOf(key)) {
    case 0:
      return master_->GetProp(prop);
    case 1:
      return family_->GetProp(prop);
    case 2: {
      const auto force = MasterForce();
      return force ? force->GetProp(prop) : 0;
    }
    default:
      return 0;
  }
}

// Here the key is not split: master, family and force are all asked for the same key and their
// shares are added, in 64 bits so that the sum cannot wrap.
int VeskData::GetBuff(int key) const {
  int64_t sum = static_cast<int64_t>(master_->GetBuff(key)) + family_->GetBuff(key);
  if (const auto force = MasterForce()) sum += force->GetBuff(key);
  return LifeMath::Saturate(sum);
}

// Checks each key on its own and does not stop at the first shortage, so the message names every
// property that falls short, followed by one closing text.
bool VeskData::CanCost(const PropMap& cost, std::string& error) const {
  // An empty error is the sign of success further down, so text left by the caller would read as a
  // shortage.
  error.clear();
  const auto& cm = C::M();
  const std::string start = C::Str("StartMark");
  const std::string end = C::Str("EndMark");
  for (const auto& [key, amount] : cost) {
    const int prop = PropKey::PropOf(key);
    int min_value = 0;
    std::string name;
    switch (PropKey::KindOf(key)) {
      case 0: {
        const auto& row = C::Row(cm.MasterProps, prop, "MasterProps");
        min_value = row->min_value;
        name = row->name;
        break;
      }
      case 1: {
        const auto& row = C::Row(cm.FamilyProps, prop, "FamilyProps");
        min_value = row->min_value;
        name = row->name;
        break;
      }
      case 2: {
        const auto& row = C::Row(cm.ForceProps, prop, "ForceProps");
        min_value = row->min_value;
        name = row->name;
        break;
      }
      default:
        // Unknown kinds cost nothing here, and DoGain ignores them too, so the check and the
        // payment agree.
        continue;
    }
    // A property may be spent down to exactly its minimum: 120 with a minimum of 50 can pay 70 but
    // not 71.
    if (static_cast<int64_t>(GetProp(key)) - amount < min_value)
      error += start + C::Text(name) + end;
  }
  if (error.empty()) return true;
  error += C::Text("NotEnough");
  return false;
}

// Pays without checking, so call CanCost first. A cost of 30 becomes a gain of -30; the negation
// is done in 64 bits because the lowest int has no positive counterpart.
void VeskData::DoCost(const PropMap& cost) {
  for (const auto& [key, amount] : cost)
    DoGain(key, LifeMath::Saturate(-static_cast<int64_t>(amount)));
}

void VeskData::DoGain(int key, int value) {
  const int prop = PropKey::PropOf(key);
  switch (PropKey::KindOf(key)) {
    case 0:
      master_->ChgProp(prop, value);
      break;
    case 1:
      family_->ChgProp(prop, value);
      break;
    case 2:
      // A gain for the force is dropped while the master has none.
      if (const auto force = MasterForce()) force->ChgProp(prop, value);
      break;
    default:
      break;
  }
}

void VeskData::DoGain(const PropMap& gain) {
  for (const auto& [key, amount] : gain) DoGain(key, amount);
}

// For "1003#2#50" the key 1003 selects the family's property 3, which is compared with 50 under
// code 2. A text that cannot be parsed or an unknown kind counts as a limit that fails.
bool VeskData::CheckLmt(const std::string& limit) const {
  int key = 0, code = 0, value = 0;
  if (!VeskTool::ParseLmt(limit, key, code, value)) {
    BadLimit(limit);
    return false;
  }
  const int prop = PropKey::PropOf(key);
  const auto type = static_cast<CompareType>(code);
  switch (PropKey::KindOf(key)) {
    case 0:
      return master_->CheckCond(type, prop, value);
    case 1:
      return family_->CheckCond(type, prop, value);
    case 2: {
      // Without a master's force (a world being built) a force limit simply does not hold.
      const auto force = MasterForce();
      return force && force->CheckCond(type, prop, value);
    }
    default:
      BadLimit(limit);
      return false;
  }
}

void VeskData::BadLimit(const std::string& limit) const {
  // The table load reports it with its row; here once, not every year it is checked.
  if (bad_limits_.insert(limit).second) LifeLog::Error("limit \"" + limit + "\" cannot be checked; it does not hold");
}

// All limits must hold; an empty list holds, and the check stops at the first failure.
bool VeskData::CheckLmt(const std::vector<std::string>& limits) const {
  for (const auto& limit : limits)
    if (!CheckLmt(limit)) return false;
  return true;
}

}  // namespace tess::data

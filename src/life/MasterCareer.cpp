/*
 * Pays the master's yearly income from office and estates, draws the random tasks of a post and
 * carries the master from one force to another. Income is worked out from a table row and a buff
 * rate, paid through ChgProp or DoGain, and then told in a note. Joining a force or becoming its
 * leader goes through ResetRank, while inheriting clears favour alone. BuildForce takes the
 * longest path: it registers a new force, splits the old one's resources and ends in DoLeader. The
 * fight methods work out figures without applying them.
 */
#include "life/MasterData.h"

#include <algorithm>

#include "life/DescribeTool.h"
#include "life/FamilyData.h"
#include "life/FamilyPropType.h"
#include "life/ForceData.h"
#include "life/ForcePropType.h"
#include "life/LifeConf.h"
#include "life/LifeMath.h"
#include "life/MasterSignType.h"
#include "life/RecordData.h"
#include "life/VeskData.h"
#include "life/WorldData.h"

namespace tess::data {

namespace {
using C = LifeConf;
constexpr int P(MasterPropType t) { return static_cast<int>(t); }
}  // namespace

// ---- posts, estates and changes of force ---------------------------------------------------

// What tells the two offices apart in the yearly income.
struct MasterData::Office {
  MasterPropType ability;
  // Buff key of the rate, in ten-thousandths, that scales the ability; flat_key names the buff
  // added after scaling.
  int rate_key;
  int flat_key;
  MasterPropType score;
  const char* label;
  const char* score_label;
};

namespace {
// value x (1 + rate / 10000) in single precision, truncated toward zero.
int RateOf(int value, int rate) {
  // Dividing by 10000.0f keeps the fraction: value 7 at rate 2500 gives 7 x 1.25 = 8.75, so 8.
  // Truncation goes toward zero, so -7 gives -8.
  return LifeMath::Trunc(static_cast<float>(value) * (1.0f + static_cast<float>(rate) / 10000.0f));
}
}  // namespace

// The ten-thousands digit of the post chooses the office; with post 0 or a number outside both
// ranges nothing is paid.
void MasterData::OfficeGain() {
  const int post = GetProp(MasterPropType::Post);
  if (post >= 40000 && post <= 49999)
    Office1Gain(post);
  else if (post >= 50000 && post <= 59999)
    Office2Gain(post);
}

void MasterData::Office1Gain(int post) {
  static constexpr Office civil{
      .ability = MasterPropType::Study4,
      .rate_key = 10008,
      .flat_key = 8,
      .score = MasterPropType::Cscore,
      .label = "Office1Desc",
      .score_label = "CscoreDesc",
  };
  OfficeIncome(post, civil);
}

void MasterData::Office2Gain(int post) {
  static constexpr Office military{
      .ability = MasterPropType::Study5,
      .rate_key = 10009,
      .flat_key = 9,
      .score = MasterPropType::Mscore,
      .label = "Office2Desc",
      .score_label = "MscoreDesc",
  };
  OfficeIncome(post, military);
}

void MasterData::OfficeIncome(int post, const Office& office) {
  // The hundreds part of the post is the career level, so posts 40312 and 50312 both read row 3.
  const auto& row = C::Row(C::M().CareerLevels, post % 10000 / 100, "CareerLevels");
  const int wage = row->wage;
  ChgProp(P(MasterPropType::Money), wage);
  const int ability = GetProp(office.ability);
  const int rate = Life().GetBuff(office.rate_key);
  const int flat = Life().GetBuff(office.flat_key);
  const int gain = LifeMath::Saturate(static_cast<int64_t>(flat) + RateOf(ability, rate));
  // Changing the score runs HandlePost through AfterChange, so a promotion event can be raised
  // before the income note below is sent.
  ChgProp(P(office.score), gain);
  std::string note =
      C::Text(office.label) + ": " + C::Text("CareerWage") + "+" + std::to_string(wage);
  if (gain != 0) note += "  " + C::Text(office.score_label) + "+" + std::to_string(gain);
  Life().DoNoteNotify(note);
}

void MasterData::RandomTask() {
  // Tasks are grouped by the full post number, and a post without a group draws none.
  const auto* group = C::Group(C::M().CareerTask2s, GetProp(MasterPropType::Post));
  if (!group) return;
  auto& record = Life().Record();
  for (const auto& [id, task] : *group) {
    // The life record is tested first, so a task once given never returns in this life, even after
    // DoResign empties the current set. Each remaining task has its own draw, so one call can add
    // several.
    if (record.tasks.contains(id) || CommonTool::Random(0, 100) >= task->weight) continue;
    tasks.insert(id);
    record.AddTask(id);
    Change();
  }
}

// Resigning is no demotion: no clamp, no post history, no promotion test.
void MasterData::DoResign(DirctType type) {
  // Writing to props directly bypasses SetProp and its notification, which is why Post is raised
  // by hand below. The score of the office not resigned from is kept.
  props[P(MasterPropType::Post)] = 0;
  if (type == DirctType::军) props[P(MasterPropType::Mscore)] = 0;
  if (type == DirctType::政) props[P(MasterPropType::Cscore)] = 0;
  OnPropNotify.Raise(MasterPropType::Post);
  tasks.clear();
  Change();
}

void MasterData::UpdEstate(int id, int level) {
  estates[id] = level;
  Change();
}

std::string MasterData::EstateDesc(const EstateItem& conf) const {
  const auto& level =
      C::Row2(C::M().EstateLevels, conf.id, C::Find(estates, conf.id), "EstateLevels");
  std::string out = C::Label("FlevelDesc") + ": " + C::Text(level->name) + "\n";
  if (!conf.desc.empty()) out += C::Mark(C::Text(conf.desc)) + "\n";
  return out;
}

// An estate the master does not own yields an empty map; otherwise the stored level decides the
// gain.
IntMap MasterData::EstateGain(int id) const {
  auto it = estates.find(id);
  return it == estates.end() ? IntMap{} : EstateGain(id, it->second);
}

IntMap MasterData::EstateGain(int id, int level) const {
  const auto& row = C::Row2(C::M().EstateLevels, id, level, "EstateLevels");
  // The buff shared by all estates and the one for this id are added before scaling. Rates of 1000
  // and 1500 make 2500, so a gain_value of 200 becomes 250.
  const int rate =
      LifeMath::Saturate(static_cast<int64_t>(Life().GetBuff(10300)) + Life().GetBuff(10300 + id));
  IntMap gain;
  gain[row->gain_key] = RateOf(row->gain_value, rate);
  return gain;
}

void MasterData::EstateGain() {
  // Gains with the same key are summed over the estates first, so DoGain is called once and the
  // note shows one combined amount per key.
  IntMap total;
  for (const auto& [id, level] : estates)
    for (const auto& [key, amount] : EstateGain(id, level))
      total[key] = LifeMath::Saturate(static_cast<int64_t>(C::Find(total, key)) + amount);
  Life().DoGain(total);
  if (const auto desc = DescribeTool::GetGainDesc(total); !desc.empty())
    Life().DoNoteNotify(C::Text("EstateDesc") + ": " + desc);
}

// The same sign can have a different row at each force level, so callers pass the level of the
// force they mean, which need not be the master's present one.
std::shared_ptr<const MasterSign> MasterData::SignOf(int force_level, int sign) {
  return C::Row2(C::M().MasterSign1s, force_level, sign, "MasterSign1s");
}

void MasterData::DoHeir() {
  const auto heir = SignOf(ForceLevel(), static_cast<int>(MasterSignType::太子));
  UpdProp(P(MasterPropType::Sign), heir->id);
  Life().DoNoteNotify(C::Format(C::Text("BecomeHeirNote"), {C::Text(heir->name)}));
}

// Scores, favour, merit and post start again at a new court. The family may already stand in
// the new force here, where the old sign has no row: that only skips the merit's sign test.
void MasterData::ResetRank(int sign) {
  // UpdProp rather than ChgProp is used, so these resets leave the running totals alone. Setting
  // Post to 0 adds nothing to the post history either, whereas the sign set afterwards is appended
  // to signs.
  for (const auto prop : {MasterPropType::Mscore, MasterPropType::Cscore, MasterPropType::Favor,
                          MasterPropType::Merit, MasterPropType::Post})
    UpdProp(P(prop), 0);
  UpdProp(P(MasterPropType::Sign), sign);
}

void MasterData::DoLeader(const std::shared_ptr<ForceData>& force) {
  if (!force) return;
  const auto ruler = SignOf(force->level, static_cast<int>(MasterSignType::皇帝));
  // A master who already belongs to this force keeps the family's force and level and only gets
  // the note; otherwise both are moved. The rank is reset in either case.
  if (force->ident == GetFamily().force) {
    Life().DoNoteNotify(C::Format(C::Text("BecomeLeaderNote"), {C::Text(ruler->name)}));
  } else {
    GetFamily().UpdProp(static_cast<int>(FamilyPropType::Force), force->ident);
    GetFamily().UpdProp(static_cast<int>(FamilyPropType::Level), ruler->level);
  }
  ResetRank(ruler->id);
}

void MasterData::DoMovein(const std::shared_ptr<ForceData>& force) {
  JoinForce(force, "MasterMoveinNote");
}

void MasterData::DoMerge(const std::shared_ptr<ForceData>& force) {
  JoinForce(force, "MasterMergeNote");
}

// Both rows are looked up before anything changes, so a table fault leaves the master as it was.
void MasterData::JoinForce(const std::shared_ptr<ForceData>& force, const char* note_key) {
  if (!force) return;
  // The present sign is read at the new force's level. Its defect field names the sign the master
  // will hold there, and the row of that second sign supplies the family level.
  const auto now = SignOf(force->level, GetProp(MasterPropType::Sign));
  const auto defect = SignOf(force->level, now->defect);
  const std::string level_name = force->Level();
  // The rank is reset while the family still belongs to the old force, so the sign test caused by
  // clearing merit looks at the old force's level.
  ResetRank(now->defect);
  GetFamily().UpdProp(static_cast<int>(FamilyPropType::Force), force->ident);
  GetFamily().UpdProp(static_cast<int>(FamilyPropType::Level), defect->level);
  Life().DoNoteNotify(C::Format(C::Text(note_key), {level_name, Name()}));
  GiveRegions(*force);
}

// Unlike JoinForce, this keeps sign, post, merit and scores, and leaves the family level as it is.
void MasterData::DoInherit(const std::shared_ptr<ForceData>& force) {
  if (!force) return;
  UpdProp(P(MasterPropType::Favor), 0);
  GetFamily().UpdProp(static_cast<int>(FamilyPropType::Force), force->ident);
  Life().DoNoteNotify(C::Format(C::Text("MasterInheritNote"), {force->Level(), Name()}));
  GiveRegions(*force);
}

// The master's own region set is not emptied; the force is given the same ids.
void MasterData::GiveRegions(ForceData& force) const {
  for (int id : regions) force.AddRegion(id);
}

std::shared_ptr<ForceData> MasterData::BuildForce(const std::string& name, const ActvtyCalc& calc) {
  // The old force is fetched before anything is built, because DoLeader later points the family at
  // the new one and GetForce would then no longer return it.
  const auto old = GetForce();
  if (!old) throw std::out_of_range("BuildForce without a force of the master's family");
  auto& world = Life().World();
  auto made = std::make_shared<ForceData>(&world);
  world.AddForce(made);
  // Reading the force back by its ident shows whether the world really took it; without a usable
  // ident the family could not refer to it.
  if (world.GetForce(made->ident) != made)
    throw std::runtime_error("BuildForce: no force ident left");
  made->level = C::Int("ForceInitLevel");
  made->icon = C::Str("ForceDefaultIcon");
  made->fname = fname;
  made->name = name;
  made->birth = Life().Year();
  made->awaken = old->awaken;

  made->ChgProp(static_cast<int>(ForcePropType::Stable), calc.m_stable);
  old->ChgProp(static_cast<int>(ForcePropType::Stable), calc.c_stable);

  // The new force takes its share of the old one's people, wealth and arms; the old one loses
  // that share and its own losses on top.
  const float g = static_cast<float>(calc.m_gain) / 100.0f;
  const float l = static_cast<float>(calc.c_loss) / 100.0f;
  const auto split = [g, l](int& from, int& to) {
    // Both shares are taken from the untouched amount. With 1001, a gain of 25 and a loss of 50,
    // 250 moves, 500 is lost and 251 stays, so what truncation cuts off remains with the old
    // force.
    const int moved = LifeMath::Trunc(static_cast<float>(from) * g);
    const int lost = LifeMath::Trunc(static_cast<float>(from) * l);
    to = LifeMath::Saturate(static_cast<int64_t>(to) + moved);
    from = LifeMath::Saturate(static_cast<int64_t>(from) - lost - moved);
  };
  split(old->popul, made->popul);
  split(old->gdp, made->gdp);
  split(old->power, made->power);
  // The amounts were assigned directly to the fields, so the world is marked as changed here.
  world.MarkChanged();

  made->ChgRelat(*old, calc.m_relat);
  old->ChgRelat(*made, calc.c_relat);
  Life().DoNoteNotify(C::Format(C::Text("ForceBuildNote"), {made->Name()}));
  // This must follow the registration, since DoLeader stores the force's ident in the family.
  DoLeader(made);
  GiveRegions(*made);
  return made;
}

IntMap MasterData::FightGain() const {
  const int study = GetProp(MasterPropType::Study5);
  // Merit is earned only above half of the table maximum. With a maximum of 100, a study of 70
  // gives 70 Mscore and 20 Merit, and a study of 40 gives 40 and 0.
  const int half =
      C::Row(C::M().MasterProps, P(MasterPropType::Study5), "MasterProps")->max_value / 2;
  IntMap gain;
  gain[P(MasterPropType::Mscore)] = study;
  gain[P(MasterPropType::Merit)] =
      std::max(0, LifeMath::Saturate(static_cast<int64_t>(study) - half));
  return gain;
}

int MasterData::FightDeath() const {
  const int half =
      C::Row(C::M().MasterProps, P(MasterPropType::Study3), "MasterProps")->max_value / 2;
  // A maximum of 0 or 1 halves to 0, which would be a division by zero below.
  if (half == 0) return 0;
  const int64_t missing =
      std::max<int64_t>(0, static_cast<int64_t>(half) - GetProp(MasterPropType::Study3));
  // The result grows from 0 at half the maximum to 10 when the property is 0. With half at 50 and
  // a value of 30, 20 are missing: 20 x 100 / 10 / 50 = 4.
  return LifeMath::Saturate(missing * 100 / 10 / half);
}

}  // namespace tess::data

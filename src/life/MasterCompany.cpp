/*
 * Manages what the master collects: memories, figures met, companions, studies, probes, works,
 * regions and goods. Additions update the master's own container and mark it changed, and some are
 * also entered in the life record or the story data. Counts such as FigureCnt and CostarCnt are
 * derived from container sizes, so the methods raise them by hand after altering the container. A
 * figure enters through AddFigure, grows closer through HaveTalk and leaves the figures map on
 * becoming a lower or a family member. Marriage candidates from RandomBeauty wait in beautys until
 * JoinBeauty hands them to the family.
 */
#include "life/MasterData.h"

#include <algorithm>

#include "life/CostarData.h"
#include "life/DataManager.h"
#include "life/DescribeTool.h"
#include "life/EventArgs.h"
#include "life/FamilyData.h"
#include "life/FigureTool.h"
#include "life/ForceData.h"
#include "life/LifeConf.h"
#include "life/LifeMath.h"
#include "life/RecordData.h"
#include "life/StoryData.h"
#include "life/VeskData.h"
#include "life/VeskTool.h"

namespace tess::data {

namespace {
using C = LifeConf;
constexpr int P(MasterPropType t) { return static_cast<int>(t); }
}  // namespace

// ---- memories, figures, companions, studies, probes and works ----------------------------

namespace {
void Count(IntMap& counts, int id) {
  auto it = counts.find(id);
  counts[id] = it == counts.end() ? 1 : it->second + 1;
}

// A memory with a year limit can no longer come by chance once that year has passed.
bool InTime(const MemoryItem& conf, int year) {
  // The limit year itself still counts: a limit of 300 passes in year 300 and fails in 301. A
  // limit of 0 or less means none.
  return !(conf.year_lmt > 0 && conf.year_lmt < year);
}

EventArgs IdArgs(int id) {
  EventArgs args;
  args["id"] = id;
  return args;
}
}  // namespace

void MasterData::RandomMemory() {
  const auto& cm = C::M();
  const int year = Life().Year();
  // The draw has two stages, first a kind and then a memory within it. A kind weighs nothing
  // unless it holds a memory that is not yet owned and still in time, so exhausted kinds cannot
  // use up the draw.
  const auto kind = C::PickValue(cm.MemoryKinds, [&](const auto& row) {
    const auto* list = C::Group(cm.MemoryItem2s, row->kind);
    if (!list) return 0;
    for (const auto& mem : *list)
      if (!memorys.contains(mem->id) && InTime(*mem, year)) return row->weight;
    return 0;
  });
  if (kind) RandomMemory(kind->kind, false);
}

// Returns the id of the memory woken, or -1 if the kind has no list or nothing could be picked.
// CalcProbe depends on this to decide whether points are spent.
int MasterData::RandomMemory(int kind, bool notify) {
  const auto* list = C::Group(C::M().MemoryItem2s, kind);
  if (!list) return -1;
  const auto picked = C::PickValue(
      *list, [this](const auto& mem) { return memorys.contains(mem->id) ? 0 : mem->weight; });
  if (!picked) return -1;
  AddMemory(*picked);
  Life().DoNoteNotify(C::Format(C::Text("MemoryWakeNote"), {C::Text(picked->name)}));
  if (notify) Life().DoEventNotify("MemoryWake", IdArgs(picked->id));
  return picked->id;
}

void MasterData::AddMemory(const MemoryItem& conf) {
  // The id goes in before the count is raised, so a listener reading ProbeMemoryCnt already sees
  // the new memory.
  memorys.insert(conf.id);
  Life().DoGain(conf.gain);
  Change();
  DataManager::Instance().StoryData().AddMemory(conf.id);
  OnPropNotify.Raise(MasterPropType::ProbeMemoryCnt);
  if (const auto desc = DescribeTool::GetGainDesc(conf.gain); !desc.empty())
    Life().DoTipNotify(desc);
}

void MasterData::AddStudy(int id) {
  // The map holds how often each id was added, starting at 1; fstudys, probes and works are
  // counted the same way.
  Count(studys, id);
  Change();
}

void MasterData::AddFstudy(int id) {
  Count(fstudys, id);
  Change();
}

void MasterData::AddProbe(int id) {
  Count(probes, id);
  Change();
}

void MasterData::AddWork(int id) {
  Count(works, id);
  Change();
}

int MasterData::GetProbe(int id) const { return C::Find(probes, id); }

// A probe without memories of its own kind keeps its points: nothing can be woken with them.
void MasterData::CalcProbe(int id) {
  const auto& row = C::Row(C::M().ProbeItems, id, "ProbeItems");
  const int limit = C::Int("ProbePointLmt");
  // The limit is subtracted rather than the points cleared: 130 points at a limit of 100 leave 30.
  // One call wakes at most one memory, so any further full limit waits for the next call.
  if (GetProp(row->gain_key) >= limit && RandomMemory(id, true) > 0) ChgProp(row->gain_key, -limit);
}

void MasterData::RandomWork() {
  for (const auto& [id, row] : C::M().WorkItems) {
    // The appearance condition is tested before the chance, and each work is drawn on its own, so
    // a call may add several or none.
    if (!Life().CheckLmt(row->appear_lmt) || CommonTool::Random(0, 100) >= row->rate) continue;
    workhs.insert(id);
    Change();
  }
}

void MasterData::AddFigure(int id) {
  // The value is the closeness that HaveTalk raises. Adding a figure that is already present sets
  // it back to 0.
  figures[id] = 0;
  Change();
  Life().Record().AddFigure(id);
  DataManager::Instance().StoryData().AddFigure(id);
  OnPropNotify.Raise(MasterPropType::FigureCnt);
}

void MasterData::OprtTexts(const FigureOprt& oprt, const std::string& name) {
  Life().DoTipNotify(C::Format(C::Text(oprt.tip), {name}));
  Life().DoNoteNotify(C::Format(C::Text(oprt.note), {name}));
}

void MasterData::MakeLower(const FigureItem& conf, const FigureOprt& oprt) {
  const std::string name = FigureTool::Name(conf);
  // From here on the figure's trait counts in GetBuff, which goes through lowers. FigureCnt covers
  // both containers, so the move itself does not lower the count.
  lowers.insert(conf.id);
  figures.erase(conf.id);
  OnPropNotify.Raise(MasterPropType::FigureCnt);
  OprtTexts(oprt, name);
  Change();
}

void MasterData::HaveTalk(const FigureItem& conf, const FigureOprt& oprt) {
  auto met = figures.find(conf.id);
  if (met == figures.end())
    throw std::out_of_range("HaveTalk with a figure not met: " + std::to_string(conf.id));
  const std::string name = FigureTool::Name(conf);
  const auto& face = C::Row(C::M().FigureFaces, GetProp(MasterPropType::Face), "FigureFaces");
  const int64_t product = static_cast<int64_t>(GetProp(MasterPropType::Study1)) * face->talk_add;
  const int64_t ratio = C::Int("TalkCalcRatio");
  // The multiplication is done in 64 bits before dividing, and a ratio of 0 gives 0 instead of a
  // division fault.
  const int x = ratio == 0 ? 0 : LifeMath::Saturate(product / ratio);
  // Closeness rises by whole hundreds, but a small result still gives 1: 40 becomes 1, 199 becomes
  // 1 and 250 becomes 2.
  const int v = x >= -99 && x <= 99 ? 1 : x / 100;
  met.value() = LifeMath::Saturate(static_cast<int64_t>(met->second) + v);
  Life().DoTipNotify(C::Text("RelatDesc") + "+" + std::to_string(v));
  Life().DoNoteNotify(C::Format(C::Text(oprt.note), {name}));
  Change();
}

void MasterData::JoinFigure(const FigureItem& conf, const FigureOprt& oprt, RelatType relat) {
  const std::string name = FigureTool::Name(conf);
  // The family is asked first, so a refusal leaves the figure among those met, with its closeness
  // intact.
  if (!GetFamily().AddCostar(conf, relat)) return;  // logged: the ident is already a member
  figures.erase(conf.id);
  OnPropNotify.Raise(MasterPropType::FigureCnt);
  OprtTexts(oprt, name);
  Change();
}

void MasterData::JoinBeauty(const std::shared_ptr<CostarData>& data, const FigureOprt& oprt,
                            RelatType relat) {
  if (!data) return;
  const std::string name = data->Name();
  // A candidate the family cannot take stays a candidate, unchanged.
  if (!GetFamily().AddCostar(data)) return;  // logged: the family has no ident left
  // These fields replace the values RandomBeauty gave the candidate, and are written only once the
  // family has accepted it.
  data->spouse = -1;
  data->relat = static_cast<int>(relat);
  std::erase(beautys, data);
  OnPropNotify.Raise(MasterPropType::CostarCnt);
  OprtTexts(oprt, name);
  Change();
}

void MasterData::MakeWife(const FigureItem& conf, const FigureOprt& oprt) {
  JoinFigure(conf, oprt, RelatType::妻);
}

void MasterData::MakeLover(const FigureItem& conf, const FigureOprt& oprt) {
  JoinFigure(conf, oprt, RelatType::妾);
}

void MasterData::MakeWife(const std::shared_ptr<CostarData>& data, const FigureOprt& oprt) {
  JoinBeauty(data, oprt, RelatType::妻);
}

void MasterData::MakeLover(const std::shared_ptr<CostarData>& data, const FigureOprt& oprt) {
  JoinBeauty(data, oprt, RelatType::妾);
}

std::shared_ptr<CostarData> MasterData::RandomBeauty() {
  const auto& cm = C::M();
  auto& family = GetFamily();
  // The upper age is the smaller of a fixed limit and the master's age plus an allowance: with a
  // limit of 40, an allowance of 5 and a master aged 20 it is 25.
  const int age = CommonTool::Random(
      C::Int("LegalAdultAge"), std::min(C::Int("FemaleMarryLmt"), Age() + C::Int("FemaleThenAge")));
  const int min_face =
      C::Row2(cm.FamilyLevels, ForceLevel(), family.level, "FamilyLevels")->min_face;
  auto b = std::make_shared<CostarData>(&family);
  b->dirct = -1;
  b->birth = Life().Year() - age;
  b->death = -1;
  // Faces below the family's minimum weigh nothing. If no row can be picked the face becomes 0,
  // and fchar falls back in the same way.
  const auto face = C::PickValue(cm.FigureFaces, [min_face](const auto& row) {
    return row->level >= min_face ? row->weight : 0;
  });
  b->face = face ? face->level : 0;
  const auto fchar = C::PickValue(cm.FigureChars, [](const auto& row) { return row->weight; });
  b->fchar = fchar ? fchar->level : 0;
  b->point = 0;
  b->sex = 0;
  b->post = -1;
  b->relat = static_cast<int>(RelatType::妾);
  b->trait = -1;
  b->fname = VeskTool::RandomFname(1);
  b->lname = VeskTool::RandomLname(0);
  b->head = C::Str("FemaleDefaultHead");
  beautys.push_back(b);
  OnPropNotify.Raise(MasterPropType::CostarCnt);
  Life().DoNoteNotify(C::Format(C::Text("BeautyFindNote"), {b->Name()}));
  Change();
  return b;
}

bool MasterData::CanFigure() const {
  // The life record is checked rather than the figures map, because figures who became lowers or
  // family members have left that map and must not count as new.
  const auto& met = Life().Record().figures;
  const int year = Life().Year();
  for (const auto& [id, row] : C::M().FigureItem1s)
    if (!met.contains(id) && row->occur <= year) return true;
  return false;
}

bool MasterData::CanRegion() const {
  for (const auto& [id, row] : C::M().RegionItems) {
    if (regions.contains(id)) continue;
    // A region opens once all its prerequisites are owned; an empty list passes at once, so such
    // regions are open from the start.
    if (std::ranges::all_of(row->pre_lmt, [this](int pre) { return regions.contains(pre); }))
      return true;
  }
  return false;
}

void MasterData::AddRegion(int id) {
  regions.insert(id);
  // The master may have no force; the region is then kept by the master alone, and GiveRegions can
  // pass it on later.
  if (const auto force = GetForce()) force->AddRegion(id);
  Change();
}

void MasterData::AddGoods(const GoodsItem& conf) {
  // Goods are not held by the master: their gain is applied at once, and the id goes into the life
  // record and the story data.
  Life().DoGain(conf.gain);
  Life().Record().AddGoods(conf.id);
  DataManager::Instance().StoryData().AddGoods(conf.id);
  Life().DoTipNotify(DescribeTool::GetGainDesc(conf.gain));
}

}  // namespace tess::data

#pragma once
// A player for the soak who answers the year's popups without a screen: every random event takes
// the first option it can pay for (adverts are never watched), every post offered is taken. A
// careful player also spends each year's energy as a new player soon learns to: the tasks of the
// post, the studies, the roads, the best-paid works, a wife and concubines when they can be had,
// time with them, a bought military rank on the paths of arms, a prince's claim to be heir and
// the throne after it, and estates once rich.
//
//   SoakPlayer player(SoakPlayer::Style::Careful);
//   player.Heard(name, args);   // from VeskData::OnEventNotify
//   player.Answer();            // after the year turn: answers what was heard, then acts
//
// Header only, beside LifeSoak.h which drives it.

#include <algorithm>
#include <any>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "config/ConfManager.h"
#include "foundation/CommonTool.h"
#include "life/CostarData.h"
#include "life/CostarOprtType.h"
#include "life/DataManager.h"
#include "life/EventArgs.h"
#include "life/EventKind.h"
#include "life/FamilyData.h"
#include "life/ForceData.h"
#include "life/MasterData.h"
#include "life/MasterDeathType.h"
#include "life/MasterPropType.h"
#include "life/VeskData.h"

namespace tess::data::soak {

class SoakPlayer {
 public:
  enum class Style { Passive, Careful };

  explicit SoakPlayer(Style style) : style_(style) {}

  // Popups the player could not close: no option it could pay for and none free.
  int64_t stuck = 0;

  void Heard(const std::string& name, const EventArgs& args) {
    const bool throne = name == "LeaderDeath1" || name == "LeaderDeath2";
    if (name == "EventAppear" || name == "PostUpgrade" || (throne && style_ == Style::Careful))
      pending_.emplace_back(name, args);
  }

  // A new life: nothing heard yet, and a careful player takes the next path of study.
  void Forget() {
    pending_.clear();
    path_ = path_ % kPaths + 1;
  }

  void Answer() {
    Drain();
    if (style_ == Style::Careful && !Alive()) return;
    if (style_ == Style::Careful) {
      // The year's energy goes first to the post, then to the studies and the roads, and what
      // is left to the best-paid works on offer.
      Marry();
      BuyPost();
      TakeConcubine();
      Love();
      Tasks();
      Study();
      Exam();
      Contend();
      Journey(kTravel, kTongue);
      Journey(kExplore, kTrade);
      Work();
      Invest();
      Drain();
    }
  }

 private:
  static VeskData& Vesk() { return DataManager::Instance().VeskData(); }
  static bool Alive() { return !Vesk().Master().Death(); }
  static bool Pay(const CostMap& cost) {
    std::string error;
    if (!Vesk().CanCost(cost, error)) return false;
    Vesk().DoCost(cost);
    return true;
  }

  void Drain() {
    while (!pending_.empty() && Alive()) {
      auto [name, args] = std::move(pending_.front());
      pending_.pop_front();
      if (name == "EventAppear")
        Event(std::any_cast<ConfPtr<EventItem>>(args.at("conf")));
      else if (name == "PostUpgrade")
        Upgrade();
      else
        Succeed(name == "LeaderDeath2");
    }
    pending_.clear();
  }

  void Event(const ConfPtr<EventItem>& item) {
    const auto& cm = ConfManager::Instance();
    if (!Meet(item->id)) return;
    const auto oprts = cm.EventOprts.find(item->id);
    if (oprts == cm.EventOprts.end()) return;
    for (const auto& oprt : oprts->second) {
      if (!oprt->ads.empty() || !Pay(oprt->cost)) continue;
      Outcome(oprt->id);
      Vesk().Save();
      return;
    }
    ++stuck;
  }

  void Outcome(int oprt) {
    const auto& cm = ConfManager::Instance();
    const auto backs = cm.EventBacks.find(oprt);
    if (backs == cm.EventBacks.end()) return;
    const auto back = CommonTool::RandomItem(backs->second, [](const ConfPtr<EventBack>& row) {
      return Vesk().CheckLmt(row->appear_lmt) ? row->weight : 0;
    });
    if (!back) return;
    auto& master = Vesk().Master();
    if (back->goods > 0) master.AddGoods(*cm.GoodsItem1s.at(back->goods));
    Vesk().DoGain(back->gain);
    if (back->death > 0) {
      master.DoDeath(static_cast<MasterDeathType>(back->death));
      return;
    }
    if (back->clevel > 0) Appoint(back->clevel);
    if (back->next.empty()) return;
    const int next =
        CommonTool::RandomItem(back->next, [](const auto& e) { return e.second; }).first;
    // Raised as the popup raises it, so that whoever listens hears it.
    if (const auto row = Find(next)) Vesk().DoEventNotify("EventAppear", EventArgs{{"conf", row}});
  }

  // An activity's event that names a figure has the master meet one he has not met, as its
  // popup does; with none left the popup is not shown.
  static bool Meet(int id) {
    const auto& cm = ConfManager::Instance();
    const auto row = cm.EventActvty1s.find(id);
    if (row == cm.EventActvty1s.end() || row->second->figure <= 0) return true;
    const int year = Vesk().Year();
    const auto& met = Vesk().Record().figures;
    const auto figure = CommonTool::RandomItem(cm.FigureItem1s, [&](const auto& entry) {
                          const auto& f = entry.second;
                          return met.contains(f->id) || f->occur > year ? 0 : f->weight;
                        }).second;
    if (!figure) return false;
    Vesk().Master().AddFigure(figure->id);
    return true;
  }

  static ConfPtr<EventItem> Find(int id) {
    const auto& cm = ConfManager::Instance();
    const auto look = [id](const auto& table) -> ConfPtr<EventItem> {
      const auto it = table.find(id);
      return it != table.end() ? it->second : nullptr;
    };
    switch (id / 1000000) {
      case 1:
        return look(cm.EventItems);
      case 2:
        return look(cm.EventWork1s);
      case 3:
        return look(cm.EventStudy1s);
      case 4:
        return look(cm.EventActvty1s);
      default:
        return nullptr;
    }
  }

  static void Appoint(int clevel) {
    const auto group = ConfManager::Instance().CareerItem2s.find(clevel);
    if (group == ConfManager::Instance().CareerItem2s.end()) return;
    const auto post = CommonTool::RandomItem(group->second, [](const auto& e) {
                        return e.second->weight;
                      }).second;
    if (post) Vesk().Master().UpdProp(static_cast<int>(MasterPropType::Post), post->id);
  }

  static void Upgrade() {
    const auto& cm = ConfManager::Instance();
    auto& master = Vesk().Master();
    const int post = master.GetProp(MasterPropType::Post);
    const int dirct = post / 10000;
    if (dirct != 4 && dirct != 5) return;
    const auto score = dirct == 4 ? MasterPropType::Cscore : MasterPropType::Mscore;
    const auto level = cm.CareerLevels.find(post % 10000 / 100);
    if (level == cm.CareerLevels.end() || level->second->up_next <= 0 ||
        master.GetProp(score) < level->second->up_cost)
      return;
    const auto group = cm.CareerItem2s.find(dirct * 100 + level->second->up_next);
    if (group == cm.CareerItem2s.end()) return;
    const auto next = CommonTool::RandomItem(group->second, [](const auto& e) {
                        return e.second->weight;
                      }).second;
    if (!next) return;
    master.ChgProp(static_cast<int>(score), -level->second->up_cost);
    master.UpdProp(static_cast<int>(MasterPropType::Post), next->id);
    Vesk().Save();
  }

  // A study, a work: the year's event of its pool comes instead of the gain at the row's rate.
  static void Practise(EventKind kind, int id, int thing_rate, int key, const IntList& value) {
    if (CommonTool::Random(0, 100) < thing_rate && Vesk().RandEvent(kind, id)) return;
    const int low = value.empty() ? 0 : value[0];
    Vesk().DoGain(key, CommonTool::Random(low, value.size() > 1 ? value[1] : low));
  }

  // A careful player keeps to one path of study, and a little of the tongue besides; in a post
  // he also learns what its tasks ask for. A study learnt to its end is left.
  void Study() {
    const auto& cm = ConfManager::Instance();
    const bool serving = !Vesk().Master().tasks.empty();
    for (const int id : serving ? std::vector<int>{Duty(), kTongue}
                                : std::vector<int>{path_, path_, kTongue}) {
      const auto row = cm.StudyItems.find(id);
      if (row == cm.StudyItems.end()) continue;
      const auto prop = cm.MasterProps.find(row->second->gain_key);
      if (prop != cm.MasterProps.end() &&
          Vesk().Master().GetProp(row->second->gain_key) >= prop->second->max_value)
        continue;
      Practised(EventKind::Study, id, *row->second, row->second->outside_cost,
                &MasterData::AddStudy);
    }
  }

  // Without the odds for the arms exam yet, the paths of arms and of tactics buy the highest
  // military rank they can spare the money for, as the purchase panel sells it.
  void BuyPost() {
    const auto& cm = ConfManager::Instance();
    const auto item = cm.ActvtyItems.find(kBuyArmsPost);
    if ((path_ != kArms && path_ != kTactics) || !Alive() || item == cm.ActvtyItems.end() ||
        !Vesk().CheckLmt(item->second->appear_lmt) || !Vesk().CheckLmt(item->second->handle_lmt))
      return;
    std::vector<ConfPtr<CareerLevel>> levels;
    for (const auto& [id, level] : cm.CareerLevels)
      if (level->buy > 0) levels.push_back(level);
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
      const auto group = cm.CareerItem2s.find(kArmy * 100 + (*level)->level);
      if (group == cm.CareerItem2s.end()) continue;
      const auto post = CommonTool::RandomItem(group->second, [](const auto& e) {
                          return e.second->weight;
                        }).second;
      if (!post || !Spare((*level)->buy_cost)) continue;
      Vesk().DoGain((*level)->buy_gain);
      Vesk().Master().UpdProp(static_cast<int>(MasterPropType::Post), post->id);
      Vesk().Save();
      return;
    }
  }

  // The rate of a claim to the throne, as its popups reckon it: fame against the most there is.
  static int ClaimRate() {
    const auto& props = ConfManager::Instance().MasterProps;
    const auto& master = Vesk().Master();
    int64_t max = 0;
    for (const auto prop : {MasterPropType::Repute, MasterPropType::Impact})
      if (const auto row = props.find(static_cast<int>(prop)); row != props.end())
        max += row->second->max_value;
    if (max <= 0) return 0;
    const int64_t fame = int64_t{master.GetProp(MasterPropType::Repute)} +
                         master.GetProp(MasterPropType::Impact);
    return static_cast<int>(std::clamp<int64_t>(fame * 100 / max, 0, 100));
  }

  // A prince in favour contends to be named heir whenever he has a chance and the money: a
  // failed claim costs only the money.
  static void Contend() {
    const auto& cm = ConfManager::Instance();
    const auto item = cm.ActvtyItems.find(kClaimHeir);
    auto& master = Vesk().Master();
    const auto force = master.GetForce();
    if (!Alive() || !force || item == cm.ActvtyItems.end() ||
        !Vesk().CheckLmt(item->second->appear_lmt) || !Vesk().CheckLmt(item->second->handle_lmt))
      return;
    const int rate = ClaimRate();
    if (rate <= 0 || !Spare(item->second->cost)) return;
    if (force->FightCalc(rate) > 0) master.DoHeir();
    Vesk().Save();
  }

  // The ruler is dead: the heir takes the throne; a prince contends for it only when he is more
  // likely to win than to die.
  static void Succeed(bool heir) {
    auto& master = Vesk().Master();
    const auto force = master.GetForce();
    if (!force) return;
    if (!heir) {
      const int rate = ClaimRate();
      if (rate < kBoldClaim) return;
      if (force->FightCalc(rate) <= 0) {
        master.DoDeath(MasterDeathType::争位);
        Vesk().Save();
        return;
      }
    }
    master.DoLeader(force);
    Vesk().Save();
  }

  // The study the tasks of the master's post are done by; without a post, the path's own.
  int Duty() const {
    const auto& cm = ConfManager::Instance();
    for (const int task : Vesk().Master().tasks) {
      const auto row = cm.CareerTask1s.find(task);
      if (row == cm.CareerTask1s.end()) continue;
      for (const auto& [id, study] : cm.StudyItems)
        if (study->gain_key == row->second->rand_key) return id;
    }
    return path_;
  }

  // Pays for a study or a work, takes its gain or its event, and answers what that raised.
  template <typename Row>
  void Practised(EventKind kind, int id, const Row& row, const CostMap& cost,
                 void (MasterData::*done)(int)) {
    if (!Alive() || !Pay(cost)) return;
    Practise(kind, id, row.thing_rate, row.gain_key, row.gain_value);
    (Vesk().Master().*done)(id);
    Vesk().Save();
    Drain();
  }

  // The exam of the path (the books or arms), once the odds are worth the journey: the
  // activity's pool of that outcome.
  void Exam() {
    const int exam = path_ == kBooks ? kCivilExam : path_ == kArms ? kArmsExam : 0;
    const auto& cm = ConfManager::Instance();
    const auto item = cm.ActvtyItems.find(exam);
    const auto study = cm.StudyItems.find(path_);
    if (item == cm.ActvtyItems.end() || study == cm.StudyItems.end()) return;
    const auto prop = cm.MasterProps.find(study->second->gain_key);
    if (prop == cm.MasterProps.end()) return;
    const auto& a = *item->second;
    if (!Alive() || !Vesk().CheckLmt(a.appear_lmt) || !Vesk().CheckLmt(a.handle_lmt)) return;
    const int64_t half = prop->second->max_value / 2;
    const int64_t have = Vesk().Master().GetProp(study->second->gain_key);
    const int rate =
        half <= 0 ? 0 : static_cast<int>(std::max<int64_t>(0, have - half) * 100 / half);
    if (rate <= 0 || !Pay(a.cost)) return;
    const int branch = CommonTool::Random(0, 100) < rate ? (rate - 1) / 25 + 1 : 0;
    Vesk().RandEvent(EventKind::Actvty, exam * 10 + branch);
    Vesk().Save();
    Drain();
  }

  // Travel and exploration, once the path's study makes the road less than half deadly: safe
  // arrival draws from the pool of how well it went, a mishap from pool 0.
  void Journey(int activity, int study_id) {
    const auto& cm = ConfManager::Instance();
    const auto item = cm.ActvtyItems.find(activity);
    const auto study = cm.StudyItems.find(study_id);
    if (item == cm.ActvtyItems.end() || study == cm.StudyItems.end()) return;
    const auto prop = cm.MasterProps.find(study->second->gain_key);
    if (prop == cm.MasterProps.end() || prop->second->max_value <= 1) return;
    const auto& a = *item->second;
    if (!Alive() || !Vesk().CheckLmt(a.appear_lmt) || !Vesk().CheckLmt(a.handle_lmt)) return;
    const int64_t max = prop->second->max_value;
    const int64_t have = Vesk().Master().GetProp(study->second->gain_key);
    const int risk = static_cast<int>(std::max<int64_t>(0, max / 2 - have) * 100 / (max / 2));
    if (risk >= 50 || !Pay(a.cost)) return;
    const int branch =
        CommonTool::Random(0, 100) < risk ? 0 : static_cast<int>((have * 100 / max - 1) / 25 + 1);
    Vesk().RandEvent(EventKind::Actvty, activity * 10 + branch);
    Vesk().Save();
    Drain();
  }

  // The works on offer, the best paid of each trade first (a trade's higher rank has the higher id).
  void Work() {
    const auto& works = ConfManager::Instance().WorkItems;
    std::vector<int> ids(Vesk().Master().workhs.begin(), Vesk().Master().workhs.end());
    std::sort(ids.rbegin(), ids.rend());
    for (const int id : ids)
      if (const auto row = works.find(id); row != works.end())
        Practised(EventKind::Work, id, *row->second, row->second->cost, &MasterData::AddWork);
  }

  static void Tasks() {
    const auto& table = ConfManager::Instance().CareerTask1s;
    auto& master = Vesk().Master();
    const std::vector<int> ids(master.tasks.begin(), master.tasks.end());
    for (const int id : ids) {
      const auto row = table.find(id);
      if (row == table.end() || !Pay(row->second->cost)) continue;
      const auto& t = *row->second;
      const int64_t ability = master.GetProp(t.rand_key);
      const int64_t bonus = t.rand_std == 0 ? 0 : ability * t.rand_rate / t.rand_std;
      if (CommonTool::Random(0, 100) < std::min<int64_t>(t.fixed_rate + bonus, 100)) {
        Vesk().DoGain(t.gain);
        master.tasks.erase(id);
        master.Change();
      }
      Vesk().Save();
    }
  }

  // Unmarried, he looks for a companion (the activity that finds one) and marries her at once,
  // once he can pay for both.
  static void Marry() {
    const auto& cm = ConfManager::Instance();
    auto& master = Vesk().Master();
    if (master.sex != 1 || master.GetProp(MasterPropType::SpouseCnt) > 0) return;
    const auto find = cm.ActvtyItems.find(kFindBeauty);
    const auto wed = cm.FigureOprts.find(kTakeWife);
    if (find == cm.ActvtyItems.end() || wed == cm.FigureOprts.end()) return;
    const auto& a = *find->second;
    const auto& w = *wed->second;
    if (!Vesk().CheckLmt(a.appear_lmt) || !Vesk().CheckLmt(a.handle_lmt) ||
        !Vesk().CheckLmt(w.appear_lmt1))
      return;
    CostMap both = a.cost;
    for (const auto& [key, amount] : w.cost) both[key] += amount;
    std::string error;
    if (!Vesk().CanCost(both, error)) return;
    Pay(a.cost);
    const auto beauty = master.RandomBeauty();
    Pay(w.cost);
    master.MakeWife(beauty, w);
    Vesk().Save();
  }

  // Married, he takes concubines through the same search, up to a full house; a beauty found
  // when he cannot pay for her stays among those he knows until he can.
  static void TakeConcubine() {
    const auto& cm = ConfManager::Instance();
    auto& master = Vesk().Master();
    if (master.sex != 1 || master.GetProp(MasterPropType::SpouseCnt) == 0 ||
        master.GetProp(MasterPropType::SpouseCnt) >= kHouse)
      return;
    const auto find = cm.ActvtyItems.find(kFindBeauty);
    const auto take = cm.FigureOprts.find(kTakeConcubine);
    if (find == cm.ActvtyItems.end() || take == cm.FigureOprts.end() ||
        !Vesk().CheckLmt(take->second->appear_lmt1))
      return;
    const auto& a = *find->second;
    if (master.beautys.empty()) {
      if (!Vesk().CheckLmt(a.appear_lmt) || !Vesk().CheckLmt(a.handle_lmt) || !Spare(a.cost))
        return;
      master.RandomBeauty();
      Vesk().Save();
    }
    if (!Spare(take->second->cost)) return;
    master.MakeLover(master.beautys.front(), *take->second);
    Vesk().Save();
  }

  // Pays what leaves a wedding's worth and the year's costs in hand.
  static bool Spare(const CostMap& cost) {
    CostMap kept = cost;
    kept[static_cast<int>(MasterPropType::Money)] += kReserve;
    std::string error;
    return Vesk().CanCost(kept, error) && Pay(cost);
  }

  static void Love() {
    const auto& oprts = ConfManager::Instance().CostarOprts;
    const auto op = oprts.find(static_cast<int>(CostarOprtType::恩爱));
    if (op == oprts.end() || !Vesk().CheckLmt(op->second->appear_lmt1)) return;
    for (const auto& [id, m] : Vesk().Family().costars)
      for (int times = 0; times < 3 && m->baby <= 0; ++times) {
        if (m->Death() || !m->CheckLmt(op->second->appear_lmt2) || !Pay(op->second->cost)) break;
        m->DoLove(*op->second);
        Vesk().Save();
      }
  }

  // Money beyond what a wedding costs goes into estates: new ones first, then better ones.
  static void Invest() {
    const auto& cm = ConfManager::Instance();
    auto& master = Vesk().Master();
    const bool ruler = master.IsLeader();
    for (const auto& [id, row] : cm.EstateItems) {
      if (master.estates.contains(id) || !Vesk().CheckLmt(row->appear_lmt) ||
          !Spare(ruler ? row->mbuild_cost : row->cbuild_cost))
        continue;
      master.UpdEstate(id, row->init_level);
      Vesk().Save();
    }
    const std::vector<std::pair<int, int>> owned(master.estates.begin(), master.estates.end());
    for (const auto& [id, level] : owned) {
      const auto levels = cm.EstateLevels.find(id);
      if (levels == cm.EstateLevels.end()) continue;
      const auto row = levels->second.find(level);
      if (row == levels->second.end() || row->second->up_next <= 0 ||
          !Spare(ruler ? row->second->mup_cost : row->second->cup_cost))
        continue;
      master.UpdEstate(id, row->second->up_next);
      Vesk().Save();
    }
  }

  static constexpr int kReserve = 600;  // kept back for a wedding and the year's costs
  static constexpr int kPaths = 8;      // the studies, 1 to 8
  static constexpr int kTongue = 1;     // the study of 口才
  static constexpr int kBooks = 2;      // the study of 学识, whose exam is the civil one
  static constexpr int kArms = 3;       // the study of 武艺, whose exam is the military one
  static constexpr int kTactics = 5;  // the study of 兵法, by which military tasks are done
  static constexpr int kTrade = 6;      // the study of 商道, the explorer's eye
  static constexpr int kCivilExam = 1;  // the exams among the activities
  static constexpr int kArmsExam = 2;
  static constexpr int kTravel = 8;      // travel, as far as the tongue carries
  static constexpr int kExplore = 9;     // exploration, as far as the eye for value carries
  static constexpr int kFindBeauty = 6;  // the activity that finds a companion
  static constexpr int kTakeWife = 3;    // the figure operation that marries her
  static constexpr int kTakeConcubine = 4;  // ... and the one that takes her as a concubine
  static constexpr int kHouse = 3;          // a wife and two concubines
  static constexpr int kBuyArmsPost = 4;    // the activity that buys a military post
  static constexpr int kArmy = 5;           // the military direction of the posts
  static constexpr int kClaimHeir = 10;     // the activity that contends to be named heir
  static constexpr int kBoldClaim = 50;     // the least rate at which a claim is worth a life

  Style style_;
  int path_ = 0;
  std::deque<std::pair<std::string, EventArgs>> pending_;
};

}  // namespace tess::data::soak

#pragma once
// Whole lives of a story played through the year turn alone, as a player who never answers a
// popup would: every year saved, a random tenth of the years reloaded from the save, and after
// each year the model's invariants checked. Used by the soak test and by bench/programs/soak.
//
//   LifeSoak soak(slot);                   // over the configuration already loaded
//   SoakReport report;
//   auto digest = soak.Play(seed, born, true, report);
//   // report.faults lists errors, broken invariants and failed reloads
//
// The engine (settings store, data folder) and the configuration must be set up by the caller.
// Header only, so that the bench program and the tests share it.

#include <cstdint>
#include <exception>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "foundation/JsonText.h"
#include "foundation/RandomSource.h"
#include "life/AchievementData.h"
#include "life/CostarData.h"
#include "life/DataManager.h"
#include "life/FamilyData.h"
#include "life/ForceData.h"
#include "life/MasterData.h"
#include "life/RecordData.h"
#include "life/ResultData.h"
#include "life/SoakPlayer.h"
#include "life/VeskData.h"
#include "life/WorldData.h"

namespace tess::data::soak {

struct SoakReport {
  int lives = 0;
  int64_t years = 0;
  int64_t reloads = 0;
  std::vector<std::string> faults;
  std::vector<int> death_ages;                   // lives per age band of ten years
  tsl::ordered_map<std::string, int64_t> kinds;  // what happened -> years in which it did
  tsl::ordered_map<std::string, int> fallen;     // force name -> lives in which it fell
  // What a player would notice across lives.
  std::vector<int> births;                     // per life
  std::vector<std::vector<int>> mains;         // per life: each year's main event, in order
  std::vector<int> scores;                     // per life: the result's score
  tsl::ordered_map<int, int64_t> kind_points;  // score kind -> points over all lives
  // Rows a life reached, by table.
  tsl::ordered_map<std::string, tsl::ordered_set<int>> reached;
  int at_forty = 0;                    // masters alive at 40
  int married = 0;                     // ... of them married by then
  int with_child = 0;                  // ... of those with a child by then
  int64_t stuck = 0;                   // popups the player could not close
  tsl::ordered_map<int, int> remarks;  // remark id -> lives that earned it

  void AddAge(int age) {
    const auto band = static_cast<std::size_t>(age < 0 ? 0 : age / 10);
    if (death_ages.size() <= band) death_ages.resize(band + 1);
    ++death_ages[band];
  }
};

class LifeSoak {
 public:
  explicit LifeSoak(int slot)
      : slot_(slot), story_(ConfManager::Instance().GetConstInt("DefaultStartStory")) {
    // The fixed text between the attacker's and the enemy's names marks a war's chronicle line.
    const std::string note = LanguageTool::Get("ForceFightNote");
    const auto a = note.find("{1}");
    const auto b = note.find("{2}");
    if (a != std::string::npos && b != std::string::npos && b > a + 3)
      war_mark_ = note.substr(a + 3, b - a - 3);
  }

  // Plays one life from its creation to the master's death and returns a digest of every year's
  // saved sections. With reload, a random tenth of the years are followed by a restart and a
  // load of the slot, which must give back the same sections.
  uint64_t Play(uint64_t seed, int born, bool reload, SoakReport& report) {
    RandomSource::Reset();
    RandomSource::Instance().Seed(seed);
    std::mt19937_64 reloads(seed ^ 0x9e3779b97f4a7c15ULL);
    auto hook = engine::Log::SetHook([this](engine::Log::Level level, std::string_view text) {
      if (level == engine::Log::Level::Error) year_errors_.emplace_back(text);
    });
    const std::string life = "seed " + std::to_string(seed) + " birth " + std::to_string(born);
    uint64_t digest = 1469598103934665603ULL;
    std::vector<int> mains;
    life_events_.clear();
    if (player_) player_->Forget();
    Subscribe();
    try {
      if (!Vesk().Create(slot_, story_, born)) {
        report.faults.push_back(life + ": the life cannot be created");
        Unsubscribe();
        engine::Log::SetHook(std::move(hook));
        return digest;
      }
      Check(life + " start", report);
      counted_forty_ = false;
      for (int years = 0; !Vesk().Master().Death(); ++years) {
        if (years > 300) {
          report.faults.push_back(life + ": the master never dies");
          break;
        }
        Clear();
        const int year = Vesk().Year();
        in_turn_ = true;
        Vesk().NextYear();
        in_turn_ = false;
        if (year_main_ > 0) mains.push_back(year_main_);
        if (history_ && year_events_.contains("EventHistory")) ApplyHistory();
        if (player_) player_->Answer();
        Forty(report);
        if (Vesk().Master().Death()) {
          Ended(report, mains, born);
        } else {
          ++report.years;
          Count(report);
        }
        const auto sections = Sections();
        for (const auto& s : sections) digest = Mix(digest, s);

        const std::string where = life + " year " + std::to_string(year);
        Check(where, report);
        if (reload && reloads() % 10 == 0) {
          ++report.reloads;
          Restart();
          Vesk().Load(slot_);
          if (Sections() != sections) report.faults.push_back(where + ": the reload differs");
        }
      }
    } catch (const std::exception& e) {
      report.faults.push_back(life + ": " + e.what());
    }
    ++report.lives;
    Unsubscribe();
    engine::Log::SetHook(std::move(hook));
    return digest;
  }

  static VeskData& Vesk() { return DataManager::Instance().VeskData(); }

  // Also applies the year's historical events after the turn, as their popup does when the
  // player reads it, so that the world's history moves on.
  void SetHistory(bool on) { history_ = on; }

  // Answers the popups as this player would; without one, no popup is answered.
  void SetPlayer(std::shared_ptr<SoakPlayer> player) { player_ = std::move(player); }

 private:
  void ApplyHistory() {
    auto& v = Vesk();
    const auto it = ConfManager::Instance().EventHists.find(v.Year());
    if (it == ConfManager::Instance().EventHists.end()) return;
    for (const auto& conf : it->second)
      if (!v.Master().Death() && v.World().CheckEvent(*conf)) v.World().DoEvent(*conf);
    v.Save();
  }

  static uint64_t Mix(uint64_t h, const std::string& text) {
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ULL;
    return (h ^ 0xff) * 1099511628211ULL;
  }

  static std::vector<std::string> Sections() {
    const auto text = [](const std::optional<Record>& r) {
      return r ? JsonText::Write(*r).value_or("") : "";
    };
    const auto& v = Vesk();
    return {std::to_string(v.Year()), text(v.World().Pack()),  text(v.Family().Pack()),
            text(v.Master().Pack()),  text(v.Record().Pack()), text(v.Achievement().Pack())};
  }

  void Restart() {
    DataManager::ResetInstance();
    engine::Prefs::ResetInstance();
    Subscribe();
  }

  void Subscribe() {
    auto& v = Vesk();
    event_sub_ = v.OnEventNotify.Add([this](const std::string& name, const EventArgs& args) {
      year_events_.insert(name);
      if (player_) player_->Heard(name, args);
      if (name != "EventAppear") return;
      const auto conf = std::any_cast<std::shared_ptr<const EventItem>>(args.at("conf"));
      if (!conf) return;
      life_events_.insert(conf->id);  // follow-ups too, which the chronicle does not count
      if (in_turn_ && year_main_ == 0 && conf->id / 1000000 == 1) year_main_ = conf->id;
    });
    note_sub_ = v.OnNoteNotify.Add([this](const std::string& note) {
      ++year_notes_;
      if (!war_mark_.empty() && note.find(war_mark_) != std::string::npos) ++year_wars_;
    });
  }

  void Forty(SoakReport& report) {
    const auto& m = Vesk().Master();
    if (m.Age() != 40 || m.Death() || counted_forty_) return;
    counted_forty_ = true;
    ++report.at_forty;
    if (m.GetProp(MasterPropType::SpouseCnt) <= 0) return;
    ++report.married;
    if (m.GetProp(MasterPropType::ChildCnt) > 0) ++report.with_child;
  }

  void Ended(SoakReport& report, std::vector<int>& mains, int born) {
    const auto& v = Vesk();
    report.AddAge(v.Master().Age());
    for (const auto& [id, f] : v.World().forces)
      if (f->Death()) ++report.fallen[f->Name()];
    report.births.push_back(born);
    report.mains.push_back(std::move(mains));
    const auto result = v.BuildResult();
    report.scores.push_back(result->score);
    for (const auto& [kind, points] : result->scores) report.kind_points[kind] += points;
    for (const int id : result->remarks) ++report.remarks[id];
    if (player_) report.stuck += std::exchange(player_->stuck, 0);
    auto& reached = report.reached;
    reached["event"].insert(life_events_.begin(), life_events_.end());
    for (const int id : v.Master().memorys) reached["memory"].insert(id);
    for (const int id : v.Record().figures) reached["figure"].insert(id);
    for (const int id : v.Master().posts) reached["post"].insert(id);
    for (const auto& [id, level] : v.Master().estates) reached["estate"].insert(id);
    for (const int id : v.World().hists) reached["history"].insert(id);
    for (const auto& [id, age] : v.Achievement().reward) reached["achievement"].insert(id);
  }

  // The next life may be played on the same hub: it must not hear this one's subscribers.
  void Unsubscribe() {
    Vesk().OnEventNotify.Remove(event_sub_);
    Vesk().OnNoteNotify.Remove(note_sub_);
  }

  void Clear() {
    year_main_ = 0;
    year_events_.clear();
    year_errors_.clear();
    year_notes_ = 0;
    year_wars_ = 0;
    levels_.clear();
    standing_.clear();
    granted_ = Vesk().Achievement().reward.size();
    for (const auto& [id, f] : Vesk().World().forces) {
      levels_[id] = f->level;
      if (!f->Death()) standing_.insert(id);
    }
  }

  void Count(SoakReport& report) {
    for (const auto& name : year_events_) ++report.kinds[name];
    if (year_wars_ > 0) ++report.kinds["(war between forces)"];
    bool rose = false, fell = false;
    for (const auto& [id, f] : Vesk().World().forces) {
      const auto it = levels_.find(id);
      if (it != levels_.end() && f->level > it->second) rose = true;
      if (standing_.contains(id) && f->Death()) fell = true;
    }
    if (rose) ++report.kinds["(force rose a level)"];
    if (Vesk().Achievement().reward.size() > granted_) ++report.kinds["(achievement granted)"];
    if (fell) ++report.kinds["(force fell)"];
    // The year's own note is always written; anything beyond it is something that happened.
    if (year_events_.empty() && year_notes_ <= 1) ++report.kinds["(nothing happened)"];
  }

  void Fault(SoakReport& report, const std::string& where, const std::string& what) {
    if (report.faults.size() < 200) report.faults.push_back(where + ": " + what);
  }

  void Check(const std::string& where, SoakReport& report) {
    for (const auto& e : year_errors_) Fault(report, where, "error " + e);
    year_errors_.clear();
    const auto& cm = ConfManager::Instance();
    const auto& v = Vesk();
    for (const auto& [prop, value] : v.Master().props) {
      const auto it = cm.MasterProps.find(prop);
      if (it == cm.MasterProps.end()) continue;
      if (value < it->second->min_value || value > it->second->max_value)
        Fault(report, where,
              "master property " + std::to_string(prop) + " = " + std::to_string(value));
    }
    CheckFamily(where, report);
    CheckWorld(where, report);
  }

  void CheckFamily(const std::string& where, SoakReport& report) {
    const auto& family = Vesk().Family();
    for (const auto& [id, m] : family.costars) {
      const std::string who = "member " + std::to_string(id);
      if (!m || m->ident != id || m->family != &family) {
        Fault(report, where, who + " is not filed under its ident");
        continue;
      }
      if (m->relat < 1 || m->relat > 16)
        Fault(report, where, who + " relation " + std::to_string(m->relat));
      if (m->baby != 0 && (m->baby != 1 || m->sex == 1)) Fault(report, where, who + " baby");
      if (m->spouse > 0) {
        const auto partner = family.GetCostar(m->spouse);
        if (!partner)
          Fault(report, where, who + " married to a missing member");
        else if (partner->spouse != id)
          Fault(report, where, who + " married one way only");
      }
    }
  }

  void CheckWorld(const std::string& where, SoakReport& report) {
    const auto& cm = ConfManager::Instance();
    const auto& world = Vesk().World();
    tsl::ordered_map<int, int> holders;  // region -> standing force holding it
    for (const auto& [id, f] : world.forces) {
      const std::string what = "force " + std::to_string(id);
      if (!f || f->ident != id || f->world != &world) {
        Fault(report, where, what + " is not filed under its ident");
        continue;
      }
      if (f->Death()) continue;
      if (!cm.ForceLevels.contains(f->level))
        Fault(report, where, what + " level " + std::to_string(f->level));
      for (int prop = 2; prop <= 6; ++prop) {
        const auto row = cm.ForceProps.find(prop);
        if (row == cm.ForceProps.end()) continue;
        const int value = f->GetProp(prop);
        // Population, economy and power may pass their maximum after a war until the next change.
        const bool over = prop >= 5 && value > row->second->max_value;
        if (value < row->second->min_value || over)
          Fault(report, where,
                what + " property " + std::to_string(prop) + " = " + std::to_string(value));
      }
      for (const auto& [region, mark] : f->regions) {
        const auto [it, fresh] = holders.insert({region, id});
        if (!fresh)
          Fault(report, where,
                "region " + std::to_string(region) + " held by " + std::to_string(it->second) +
                    " and " + std::to_string(id));
        if (mark == 1) {
          const auto taker = world.regions.find(region);
          if (taker == world.regions.end() || taker->second != id)
            Fault(report, where, what + " took region " + std::to_string(region) + " unrecorded");
        }
      }
    }
  }

  int slot_;
  int story_;
  bool history_ = false;
  std::shared_ptr<SoakPlayer> player_;
  bool in_turn_ = false;
  int year_main_ = 0;
  tsl::ordered_set<int> life_events_;  // every event this life was shown
  int event_sub_ = 0;
  int note_sub_ = 0;
  bool counted_forty_ = false;
  std::string war_mark_;
  tsl::ordered_set<std::string> year_events_;
  std::vector<std::string> year_errors_;
  int year_notes_ = 0;
  int year_wars_ = 0;
  tsl::ordered_map<int, int> levels_;
  tsl::ordered_set<int> standing_;
  std::size_t granted_ = 0;
};

}  // namespace tess::data::soak

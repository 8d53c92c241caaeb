#include <gtest/gtest.h>

#include <any>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include "config/ConfManager.h"
#include "foundation/CommonTool.h"
#include "foundation/RandomSource.h"
#include "life/EventKind.h"
#include "life/LifeFixture.h"
#include "life/MasterData.h"
#include "life/MasterDeathType.h"
#include "life/VeskData.h"

namespace tess::data::testing {
namespace {

class DefaultStoryEventTest : public LifeTest {
 protected:
  DefaultStoryEventTest() : LifeTest(TESS_ASSET_DIR, 1) {}

  // The range of the property a key names, or nothing for an unknown key.
  static const ConfRow* PropRow(int key, int& min, int& max) {
    const auto& cm = ConfManager::Instance();
    const auto find = [&](const auto& rows) -> const ConfRow* {
      const auto it = rows.find(key % 1000);
      if (it == rows.end()) return nullptr;
      min = it->second->min_value;
      max = it->second->max_value;
      return it->second.get();
    };
    switch (key / 1000) {
      case 0: return find(cm.MasterProps);
      case 1: return find(cm.FamilyProps);
      case 2: return find(cm.ForceProps);
      default: return nullptr;
    }
  }

  // Answers a drawn event as a player would: one payable option at random, then its outcome
  // drawn as the popup draws it. Gives the follow-up event ids the outcome names.
  std::vector<int> Answer(const EventItem& event) {
    const auto& cm = ConfManager::Instance();
    auto& v = Vesk();
    const auto options = cm.EventOprts.find(event.id);
    if (options == cm.EventOprts.end()) {
      ADD_FAILURE() << "event " << event.id << " has no options";
      return {};
    }
    std::vector<std::shared_ptr<const EventOprt>> payable;
    for (const auto& o : options->second) {
      std::string error;
      if (v.CanCost(o->cost, error)) payable.push_back(o);
    }
    // An event whose every option costs something can leave a poor master with nothing to press.
    EXPECT_FALSE(payable.empty()) << "event " << event.id << " cannot be answered";
    if (payable.empty()) return {};
    const auto& option = payable[CommonTool::Random(0, static_cast<int>(payable.size()))];
    v.DoCost(option->cost);
    const auto backs = cm.EventBacks.find(option->id);
    if (backs == cm.EventBacks.end()) return {};
    const auto back = CommonTool::RandomItem(backs->second, [&](const auto& b) {
      return v.CheckLmt(b->appear_lmt) ? b->weight : 0;
    });
    EXPECT_NE(back, nullptr) << "option " << option->id << " has no outcome that can hold";
    if (!back) return {};
    if (back->goods > 0) v.Master().AddGoods(*cm.GoodsItem1s.at(back->goods));
    v.DoGain(back->gain);
    if (back->death > 0) {
      v.Master().DoDeath(static_cast<MasterDeathType>(back->death));
      ++deaths;
      return {};
    }
    std::vector<int> next;
    for (const auto& [id, weight] : back->next) next.push_back(id);
    return next;
  }

  int deaths = 0;
};

// The pools' shape: enough main events, two to four options each, and among them costs in money
// and energy, adverts, deadly outcomes and follow-ups.
TEST_F(DefaultStoryEventTest, PoolsHoldWhatTheStoryPromises) {
  const auto& cm = ConfManager::Instance();
  int drawable = 0, ads = 0, money = 0, energy = 0, deadly = 0, chained = 0;
  const auto options = [&](int event) {
    const auto it = cm.EventOprts.find(event);
    const int n = it == cm.EventOprts.end() ? 0 : static_cast<int>(it->second.size());
    EXPECT_GE(n, 2) << "event " << event;
    EXPECT_LE(n, 4) << "event " << event;
    if (it == cm.EventOprts.end()) return;
    for (const auto& o : it->second) {
      ads += !o->ads.empty();
      money += o->cost.contains(2);
      energy += o->cost.contains(1);
      for (const auto& b : cm.EventBacks.at(o->id)) {
        deadly += b->death > 0;
        chained += !b->next.empty();
      }
    }
  };
  for (const auto& [id, row] : cm.EventItems) {
    EXPECT_EQ(id / 1000000, 1) << id;
    drawable += row->weight > 0;
    options(id);
  }
  for (const auto& [work, rows] : cm.EventWork2s)
    for (const auto& [id, row] : rows) options(id);
  for (const auto& [study, rows] : cm.EventStudy2s)
    for (const auto& [id, row] : rows) options(id);
  EXPECT_GE(drawable, 200);
  EXPECT_GT(ads, 0);
  EXPECT_GT(money, 0);
  EXPECT_GT(energy, 0);
  EXPECT_GT(deadly, 0);
  EXPECT_GT(chained, 0);
}

// A limit that names a value its property can never take, or a cost or gain larger than the
// property's whole range, is a fault of the data that no run would show.
TEST_F(DefaultStoryEventTest, LimitsCostsAndGainsFitTheirProperties) {
  const auto& cm = ConfManager::Instance();
  const auto limits = [](const LimitList& list, const std::string& where) {
    for (const auto& text : list) {
      int key = 0, code = 0, value = 0, min = 0, max = 0;
      ASSERT_EQ(std::sscanf(text.c_str(), "%d#%d#%d", &key, &code, &value), 3) << where << text;
      const auto& cm = ConfManager::Instance();
      // Memories and estates are sets: a limit asks whether one row's id is among them.
      if (key == 14 || key == 15) {
        EXPECT_TRUE(code == 7 || code == 8) << where << " " << text << " never holds";
        EXPECT_TRUE(key == 14 ? cm.MemoryItem1s.contains(value) : cm.EstateItems.contains(value))
            << where << " " << text << " names no row";
        continue;
      }
      // 400 + a memory kind counts the master's memories of that kind.
      if (key > 400 && key < 1000) {
        int of_kind = 0;
        for (const auto& [id, row] : cm.MemoryItem1s) of_kind += row->kind == key - 400;
        EXPECT_TRUE(code >= 1 && code <= 6 && value >= 0 && value <= of_kind)
            << where << " " << text << " never holds";
        continue;
      }
      ASSERT_NE(PropRow(key, min, max), nullptr) << where << " " << text;
      const bool can = (code == 1 && value < max) || (code == 2 && value <= max) ||
                       (code == 3 && value >= min && value <= max) || code == 4 ||
                       (code == 5 && value > min) || (code == 6 && value >= min);
      EXPECT_TRUE(can) << where << " " << text << " never holds";
    }
  };
  const auto amounts = [](const IntMap& map, const std::string& where) {
    for (const auto& [key, amount] : map) {
      int min = 0, max = 0;
      ASSERT_NE(PropRow(key, min, max), nullptr) << where << " key " << key;
      EXPECT_LE(std::abs(static_cast<long long>(amount)), static_cast<long long>(max) - min)
          << where << " key " << key;
    }
  };
  for (const auto& [id, row] : cm.EventItems) limits(row->appear_lmt, "event " + std::to_string(id));
  for (const auto& [event, list] : cm.EventOprts)
    for (const auto& o : list) amounts(o->cost, "option " + std::to_string(o->id));
  for (const auto& [oprt, list] : cm.EventBacks)
    for (const auto& b : list) {
      limits(b->appear_lmt, "outcome of " + std::to_string(oprt));
      amounts(b->gain, "outcome of " + std::to_string(oprt));
    }
}

// Whole lives with every popup answered: the main pool is drawn, many different events appear,
// follow-ups resolve to rows, and nothing logs an error.
TEST_F(DefaultStoryEventTest, LivesDrawAndAnswerTheMainPool) {
  const auto& cm = ConfManager::Instance();
  const int slot = ConfManager::Instance().GetConstInt("DefaultSaveIndex");
  const auto& births = cm.StoryBorns.at(1);
  tsl::ordered_map<int, int> drawn;
  int lives = 0;
  for (uint64_t seed = 1; seed <= 6; ++seed)
    for (const auto& [born, row] : births) {
      RandomSource::Instance().Seed(seed * 131 + static_cast<uint64_t>(born));
      ASSERT_TRUE(Vesk().Create(slot, 1, born));
      ++lives;
      for (int years = 0; !Vesk().Master().Death(); ++years) {
        ASSERT_LT(years, 300) << "the master never dies";
        TakeEvents();
        Vesk().NextYear();
        const auto args = event_args;
        for (const auto& a : args) {
          const auto it = a.find("conf");
          if (it == a.end() || Vesk().Master().Death()) continue;
          const auto* conf = std::any_cast<std::shared_ptr<const EventItem>>(&it->second);
          if (!conf || !*conf) continue;
          ++drawn[(*conf)->id];
          for (const int next : Answer(**conf)) {
            ASSERT_TRUE(cm.EventItems.contains(next)) << "follow-up " << next;
            if (!Vesk().Master().Death()) Answer(*cm.EventItems.at(next));
          }
        }
        Vesk().Save();
      }
    }
  int main_pool = 0;
  for (const auto& [id, count] : drawn) main_pool += id / 1000000 == 1;
  EXPECT_GE(main_pool, 20) << "distinct main events drawn in " << lives << " lives";
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The study and work panels draw from their own pools by the study's or the work's id.
TEST_F(DefaultStoryEventTest, StudyAndWorkPanelsDrawTheirOwnEvents) {
  const auto& cm = ConfManager::Instance();
  ASSERT_TRUE(Vesk().Create(cm.GetConstInt("DefaultSaveIndex"), 1, 1));
  const auto drawn = [&](EventKind kind, int main_id) {
    TakeEvents();
    if (!Vesk().RandEvent(kind, main_id) || event_args.size() != 1) return 0;
    return std::any_cast<std::shared_ptr<const EventItem>>(event_args[0].at("conf"))->id;
  };
  for (const auto& [study, rows] : cm.EventStudy2s) {
    const int id = drawn(EventKind::Study, study);
    EXPECT_TRUE(rows.contains(id)) << "study " << study;
  }
  for (const auto& [work, rows] : cm.EventWork2s) {
    const int id = drawn(EventKind::Work, work);
    EXPECT_TRUE(rows.contains(id)) << "work " << work;
  }
  EXPECT_FALSE(cm.EventStudy2s.empty());
  EXPECT_FALSE(cm.EventWork2s.empty());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Every work and every study can raise an event now and then, and each such event leaves a
// master without money or energy an option to press: the panels raise them mid-year.
TEST_F(DefaultStoryEventTest, EveryWorkAndStudyHasEventsAnyMasterCanAnswer) {
  const auto& cm = ConfManager::Instance();
  const auto answerable = [&](int event) {
    const auto it = cm.EventOprts.find(event);
    if (it == cm.EventOprts.end()) return false;
    for (const auto& o : it->second)
      if (o->cost.empty() && o->ads.empty()) return true;
    return false;
  };
  const auto check = [&](const auto& items, const auto& pools, const char* what) {
    for (const auto& [id, item] : items) {
      EXPECT_GT(item->thing_rate, 0) << what << " " << id << " never rolls an event";
      const auto pool = pools.find(id);
      ASSERT_NE(pool, pools.end()) << what << " " << id << " has no events";
      EXPECT_FALSE(pool->second.empty()) << what << " " << id;
      for (const auto& [event, row] : pool->second) {
        EXPECT_GT(row->weight, 0) << "event " << event;
        EXPECT_NE(row->count_lmt, 0) << "event " << event;
        EXPECT_TRUE(answerable(event)) << "event " << event << " has no free option";
      }
    }
  };
  check(cm.WorkItems, cm.EventWork2s, "work");
  check(cm.StudyItems, cm.EventStudy2s, "study");
}

}  // namespace
}  // namespace tess::data::testing

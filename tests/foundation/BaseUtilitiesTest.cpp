/*
 * Checks the small building blocks the game rests on, each on its own and without an engine. Rows
 * are written as JSON text and parsed by Row(), so the tests cover how a field that is missing or
 * of another type is read. The last test joins a manager, its elements and a calendar, and follows
 * the listeners on the calendar's year event until the manager is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/CondObject.h"
#include "foundation/DataCheckTool.h"
#include "foundation/EffectObject.h"
#include "foundation/ElementMgr.h"
#include "foundation/JsonText.h"
#include "foundation/NotifyEvent.h"
#include "foundation/ObjectPool.h"
#include "foundation/WeightObject.h"

namespace tess {
namespace {

Record Row(std::string_view text) { return JsonText::Parse(text).value(); }

TEST(NotifyEvent, ListenersInOrderAndRemovable) {
  NotifyEvent<int, std::string> event;
  std::vector<std::string> calls;
  const auto first = event.Add([&](int n, std::string s) { calls.push_back("a" + std::to_string(n) + s); });
  event.Add([&](int n, std::string s) { calls.push_back("b" + std::to_string(n) + s); });
  event(1, "x");
  // The handle works once: the second removal finds nothing and says so. Afterwards only the
  // second listener runs, hence a lone "b2y".
  EXPECT_TRUE(event.Remove(first));
  EXPECT_FALSE(event.Remove(first));
  event(2, "y");
  EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x", "b2y"}));
}

TEST(ObjectPool, LastReturnedComesFirstThenTheFactory) {
  using Pool = ObjectPool<std::string>;
  // The pool is one instance per type, so it is emptied before and after the test.
  Pool::ResetInstance();
  const auto a = std::make_shared<std::string>("a");
  const auto b = std::make_shared<std::string>("b");
  Pool::Instance().Deloc(a);
  Pool::Instance().Deloc(b);
  // A null is not kept. If it were, it would lie on top and the next Alloc() would return it
  // instead of b.
  Pool::Instance().Deloc(nullptr);
  const ObjectEvent<std::string> make = [] { return std::make_shared<std::string>("new"); };
  EXPECT_EQ(Pool::Instance().Alloc(make), b);
  EXPECT_EQ(Pool::Instance().Alloc(make), a);
  EXPECT_EQ(*Pool::Instance().Alloc(make), "new");
  // With the pool empty and no factory given, the result is null.
  EXPECT_EQ(Pool::Instance().Alloc(), nullptr);
  Pool::Instance().Deloc(std::vector<std::shared_ptr<std::string>>{a, b});
  EXPECT_EQ(Pool::Instance().Count(), 2u);
  Pool::ResetInstance();
}

TEST(ConfigRows, CondEffectAndWeight) {
  // Numbers may be written as text, so "7" reads as 7. Text that is no number, such as "x", reads
  // as 0, and so does the missing lmt_args1.
  const CondObject cond(Row(R"({"level":2, "id":"7", "desc":"d", "lmt_type":3, "lmt_value":"x"})"));
  EXPECT_EQ(cond.level, 2);
  EXPECT_EQ(cond.id, 7);
  EXPECT_EQ(cond.desc, "d");
  EXPECT_EQ(cond.lmt_type, 3);
  EXPECT_EQ(cond.lmt_args1, 0);
  EXPECT_EQ(cond.lmt_value, 0);

  const EffectObject effect(Row(R"({"effect_key1":3, "effect_num1":0.5, "effect_lmt1":"4",
      "effect_key3":9, "effect_num3":1})"));
  EXPECT_EQ(effect.GetEffect(3), 0.5f);
  EXPECT_EQ(effect.GetEffect(9), 0.0f);  // read stops at the missing second key
  EXPECT_EQ(effect.limits.at(3), 4);
  EXPECT_EQ(effect.effects.size(), 1u);

  // Three key fields yield two effects, so a key of 0 does not end the read the way a missing key
  // does. Key 6 has no number and reads as 0.
  const EffectObject skipping(Row(R"({"effect_key1":0, "effect_num1":5, "effect_key2":"6",
      "effect_key3":2, "effect_num3":"x"})"));
  EXPECT_EQ(skipping.effects.size(), 2u);
  EXPECT_EQ(skipping.GetEffect(6), 0.0f);
  EXPECT_TRUE(skipping.limits.empty());

  // "x" is skipped. The other three add up to 2147483662, more than an int holds, so the total
  // stops at 2147483647.
  const WeightObject weight(Row(R"({"weight":[5, "10", "x", 2147483647]})"));
  EXPECT_EQ(weight.weights, (std::vector<int>{5, 10, 2147483647}));
  EXPECT_EQ(weight.total_weight, 2147483647);
  // A single value in place of a list counts as no weights.
  EXPECT_EQ(WeightObject(Row(R"({"weight":"5"})")).total_weight, 0);
}

TEST(DataCheckTool, RemovesRejectedItemsFromTheBack) {
  std::vector<int> list{1, 2, 3, 4};
  std::vector<int> seen;
  // The walk runs from the back, so removing an item does not shift those still to be visited.
  DataCheckTool::Check(list, [&](const int& n) {
    seen.push_back(n);
    return n % 2 == 0;
  });
  EXPECT_EQ(list, (std::vector<int>{2, 4}));
  EXPECT_EQ(seen, (std::vector<int>{4, 3, 2, 1}));
  // A null list and, below, a null check are both accepted and change nothing.
  DataCheckTool::Check<int>(nullptr, [](const int&) { return false; });
  DataCheckTool::Check<int>(list, nullptr);
  EXPECT_EQ(list.size(), 2u);
}

// A calendar that stands still: its dates are constants, and time passes only when a test raises
// one of the public events itself.
class Calendar : public ITimeManager {
 public:
  int CurrentYear() const override { return 1; }
  int CurrentMonth() const override { return 1; }
  int CurrentDay() const override { return 1; }
  std::int64_t CurrentTime() const override { return 0; }
  TimeEvent& OnDayChange() override { return day; }
  TimeEvent& OnMonthChange() override { return month; }
  TimeEvent& OnYearChange() override { return year; }
  void Init(std::int64_t) override {}
  void Init(int, int, int) override {}
  int GetDayByYear() const override { return 365; }
  int GetDayByYear(int) const override { return 365; }
  int GetDayByMonth() const override { return 30; }
  int GetDayByMonth(int) const override { return 30; }
  int GetDayByMonth(int, int) const override { return 30; }
  int GetSurplusDay() const override { return 0; }
  TimeEvent day, month, year;
};

// Counts the year events that reach it; ElementData connects it to the calendar passed to its
// constructor.
class Town : public ElementData<Calendar> {
 public:
  using ElementData::ElementData;
  void Init() override {}
  void Reset() override {}
  void YearHandle() override { ++years; }
  int years = 0;
};

class Towns : public ElementMgr<Calendar, Town> {
 public:
  using ElementMgr::ElementMgr;
  void Init() override {}
  // Each town gets the manager's own calendar through Root(), so a single event reaches them all.
  void Add(int id) { datas[id] = std::make_shared<Town>(Root()); }
};

TEST(ElementData, FollowsItsCalendarWhileAlive) {
  const auto calendar = std::make_shared<Calendar>();
  {
    Towns towns(calendar);
    towns.Add(2);
    towns.Add(1);
    calendar->year();
    EXPECT_EQ(towns.GetData(2)->years, 1);
    EXPECT_EQ(towns.GetData(3), nullptr);
    // Town 2 was added first and comes first: the order is that of insertion, not of the ids.
    EXPECT_EQ(towns.Datas().begin()->first, 2);
    towns.Remove(2);
    EXPECT_EQ(towns.GetData(2), nullptr);
    // Two listeners remain although one town is left, so the count is not simply the number of
    // towns.
    EXPECT_EQ(calendar->year.Count(), 2u);
    towns.Reset();
    EXPECT_TRUE(towns.Datas().empty());
  }
  // The manager was destroyed at the end of the block while the calendar lives on; no listener may
  // be left that points to it or its towns.
  EXPECT_FALSE(calendar->year.HasListeners());
}

}  // namespace
}  // namespace tess

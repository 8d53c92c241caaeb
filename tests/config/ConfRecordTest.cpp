/*
 * Builds configuration records straight from JSON rows, without the manager, and checks what each
 * kind of field makes of good, odd and absent values. A record takes a pointer to its row and
 * gives defaults when that is null. Values that can't be read fall back to zero or empty and don't
 * throw, so these tests fix the tolerance that table loading relies on.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "config/ConfRecords.h"
#include "foundation/JsonText.h"
#include "foundation/Record.h"

namespace tess {
namespace {

// A bad literal fails the test and then yields an empty object, so the caller goes on with
// defaults and doesn't dereference an empty result.
Record Row(std::string_view json) {
  auto parsed = JsonText::Parse(json);
  EXPECT_TRUE(parsed && parsed->IsObject()) << json;
  return parsed.value_or(Record::NewObject());
}

TEST(ConfRecord, NoRowGivesEveryDefault) {
  const FormInfo form(nullptr);
  EXPECT_EQ(form.key, "");
  EXPECT_EQ(form.title, "");
  EXPECT_EQ(form.close, 0);

  const ForceItem force(nullptr);
  EXPECT_EQ(force.id, 0);
  EXPECT_EQ(force.name, "");
  EXPECT_TRUE(force.init_policy.empty());
  EXPECT_TRUE(force.init_relat.empty());

  const FigureChar character(nullptr);
  EXPECT_EQ(character.study_up, 0.0f);
}

TEST(ConfRecord, BaseFieldsThenOwnFields) {
  // The weight is text on purpose and has to read as the number 30.
  const Record row = Row(R"({"id": 7, "name": "EventActvty_7_Name", "desc": "d", "weight": "30",
      "count_lmt": 2, "appear_lmt": ["0#2#10"], "actvty_id": 82, "figure": 1, "region": 0})");
  const EventActvty event(&row);
  EXPECT_EQ(event.id, 7);
  EXPECT_EQ(event.name, "EventActvty_7_Name");
  EXPECT_EQ(event.weight, 30);
  EXPECT_EQ(event.count_lmt, 2);
  EXPECT_EQ(event.appear_lmt, LimitList{"0#2#10"});
  EXPECT_EQ(event.actvty_id, 82);
  EXPECT_EQ(event.figure, 1);

  const std::vector<std::string_view> expected{"id",        "name",       "desc",   "weight",
                                               "count_lmt", "appear_lmt", "work_id"};
  // Pins the order too: the shared event members come first and work_id follows them.
  EXPECT_EQ(EventWork::Members(), expected);
}

TEST(ConfRecord, TraitBuffKeyComesFromEffectKey) {
  const Record effect = Row(R"({"id": 3, "effect_key": 10105})");
  // The field buff_key is filled from the JSON member effect_key. A row that spells it buff_key
  // leaves the field at 0, and members() lists the JSON name.
  EXPECT_EQ(FigureTrait(&effect).buff_key, 10105);
  const Record plain = Row(R"({"id": 3, "buff_key": 10105})");
  EXPECT_EQ(FigureTrait(&plain).buff_key, 0);
  const std::vector<std::string_view> members{"id", "name", "desc", "effect_key"};
  EXPECT_EQ(FigureTrait::Members(), members);
}

struct IntCase {
  const char* json;
  int expected;
};

TEST(ConfRecord, IntFieldsReadByTheRecordRule) {
  // Whole numbers count, as numbers or as text with blanks around them. A fraction isn't rounded:
  // 12.5 and "12.0" both give 0.
  const IntCase cases[] = {
      {R"({"cost": 12})", 12},
      {R"({"cost": "12"})", 12},
      {R"({"cost": 12.5})", 0},
      {R"({"cost": "12.0"})", 0},
      {R"({"cost": "x"})", 0},
      {R"({"cost": null})", 0},
      {R"({})", 0},
      {R"({"cost": " -4 "})", -4},
  };
  for (const IntCase& c : cases) {
    const Record row = Row(c.json);
    EXPECT_EQ(StoryBorn(&row).cost, c.expected) << c.json;
  }
}

TEST(ConfRecord, ContainersOfTheWrongKindAreEmpty) {
  // Each value has a kind its field doesn't take: text for a list, a list for a map, a map for a
  // list.
  const Record text = Row(R"({"appear_lmt": "0#2#10", "cost": [1, 2], "gain_value": {"1": 2}})");
  const WorkItem work(&text);
  EXPECT_TRUE(work.appear_lmt.empty());
  EXPECT_TRUE(work.cost.empty());
  EXPECT_TRUE(work.gain_value.empty());

  // Unreadable elements are dropped and leave no zero behind, so six elements shrink to 5, 8 and 9
  // and later ones move up.
  const Record list = Row(R"({"gain_value": [5, "8", "x", null, 2.5, 9]})");
  EXPECT_EQ(WorkItem(&list).gain_value, (IntList{5, 8, 9}));
}

TEST(ConfRecord, CostMapsReadTextAndNumberValuesAlike) {
  // Keys must be numeric as well: "y" is dropped for its key and "2" for its value, which leaves
  // 1001 with 5.
  const Record as_text = Row(R"({"cost": {"1001": "5", "2": "x", "y": "3"}})");
  const Record as_number = Row(R"({"cost": {"1001": 5}})");
  const CostMap expected{{1001, 5}};
  EXPECT_EQ(ProbeItem(&as_text).cost, expected);
  EXPECT_EQ(ProbeItem(&as_number).cost, expected);
}

TEST(ConfRecord, FloatFields) {
  const Record text = Row(R"({"study_up": "0.5", "study_dw": 0.25})");
  const FigureChar character(&text);
  EXPECT_FLOAT_EQ(character.study_up, 0.5f);
  EXPECT_FLOAT_EQ(character.study_dw, 0.25f);
  const Record ratio = Row(R"({"kind": 2, "ratio": 1.5})");
  EXPECT_FLOAT_EQ(MasterScore(&ratio).ratio, 1.5f);
}

}  // namespace
}  // namespace tess

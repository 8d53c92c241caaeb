#include "foundation/DataParseTool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/JsonText.h"

namespace tess {
namespace {

const Record& Row() {
  static const Record row = JsonText::Parse(R"({"n12":12.0, "t12":"12", "n125":12.5, "t120":"12.0",
    "tx":"x", "nul":null, "yes":true, "TRUE":"TRUE", "one":1, "list":[1, "2"], "map":{"1":"2"},
    "f":"2.5", "big":"9000000000", "txt":"abc", "arr":[]})")
                                .value();
  return row;
}

TEST(DataParseToolScalar, WithDefault) {
  struct Case {
    const char* name;
    int expected;
  };
  const Case ints[] = {{"n12", 12}, {"t12", 12}, {"n125", 0}, {"t120", 0}, {"tx", 0},
                       {"missing", 7}, {"nul", 7}, {"yes", 0}, {"list", 0}, {"big", 0}};
  for (const Case& c : ints) {
    int value = -1;
    DataParseTool::Parse(Row(), c.name, value, 7);
    EXPECT_EQ(value, c.expected) << c.name;
  }
  bool flag = false;
  DataParseTool::Parse(Row(), "yes", flag, false);
  EXPECT_TRUE(flag);
  DataParseTool::Parse(Row(), "TRUE", flag, false);
  EXPECT_TRUE(flag);
  DataParseTool::Parse(Row(), "one", flag, true);
  EXPECT_FALSE(flag);
  DataParseTool::Parse(Row(), "missing", flag, true);
  EXPECT_TRUE(flag);

  std::int64_t big = 0;
  DataParseTool::Parse(Row(), "big", big, 1);
  EXPECT_EQ(big, 9000000000);
  float f = 0;
  DataParseTool::Parse(Row(), "f", f, 1);
  EXPECT_EQ(f, 2.5f);
  double d = 0;
  DataParseTool::Parse(Row(), "n125", d, 1);
  EXPECT_EQ(d, 12.5);

  std::string text;
  DataParseTool::Parse(Row(), "n12", text, "d");
  EXPECT_EQ(text, "12");
  DataParseTool::Parse(Row(), "yes", text, "d");
  EXPECT_EQ(text, "True");
  DataParseTool::Parse(Row(), "nul", text, "d");
  EXPECT_EQ(text, "d");
  DataParseTool::Parse(Record(), "txt", text, "none");
  EXPECT_EQ(text, "none");
}

TEST(DataParseToolScalar, FillExisting) {
  int value = 5;
  DataParseTool::Parse(Row(), "missing", value);
  DataParseTool::Parse(Row(), "nul", value);
  DataParseTool::Parse(Record(), "n12", value);
  EXPECT_EQ(value, 5);
  DataParseTool::Parse(Row(), "tx", value);
  EXPECT_EQ(value, 0);
  DataParseTool::Parse(Row(), "t12", value);
  EXPECT_EQ(value, 12);
  std::string text = "keep";
  DataParseTool::Parse(Row(), "missing", text);
  EXPECT_EQ(text, "keep");
  DataParseTool::Parse(Row(), "txt", text);
  EXPECT_EQ(text, "abc");
}

TEST(DataParseToolContainer, NewAndFillExisting) {
  std::vector<int> list{9};
  DataParseTool::Parse(Row(), "list", list);
  EXPECT_EQ(list, (std::vector<int>{1, 2}));
  list = {9};
  DataParseTool::Parse(Row(), "map", list);  // an object is no list
  EXPECT_TRUE(list.empty());
  list = {9};
  DataParseTool::Parse(Record(), "list", list);
  EXPECT_TRUE(list.empty());

  tsl::ordered_map<int, int> map{{3, 3}};
  DataParseTool::Parse(Row(), "map", map);
  EXPECT_EQ(map, (tsl::ordered_map<int, int>{{1, 2}}));

  // Fill existing: an absent object leaves the list, a missing member empties it.
  list = {9};
  DataParseTool::Parse(Record(), "list", &list);
  EXPECT_EQ(list, (std::vector<int>{9}));
  DataParseTool::Parse(Row(), "missing", &list);
  EXPECT_TRUE(list.empty());
  list = {9};
  DataParseTool::Parse(Row(), "list", &list);
  EXPECT_EQ(list, (std::vector<int>{1, 2}));
  DataParseTool::Parse(Row(), "list", static_cast<std::vector<int>*>(nullptr));
}

TEST(DataParseToolRecord, MemberIsSharedNotCopied) {
  RecordArrayPtr array;
  DataParseTool::Parse(Row(), "list", array);
  ASSERT_TRUE(array);
  EXPECT_EQ(array.get(), Row()["list"].Array());
  DataParseTool::Parse(Row(), "map", array);
  EXPECT_FALSE(array);
  RecordObjectPtr object;
  DataParseTool::Parse(Row(), "map", object);
  ASSERT_TRUE(object);
  EXPECT_EQ(object->Size(), 1u);
  DataParseTool::Parse(Row(), "arr", object);
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace tess

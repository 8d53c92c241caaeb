#include "foundation/DataCodeTool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/JsonText.h"

namespace tess {
namespace {

Record Read(std::string_view text) { return JsonText::Parse(text).value(); }
std::string Write(const Record& r) { return JsonText::Write(r).value(); }

TEST(DataCodeToolTryParse, TextRules) {
  struct Case {
    const char* text;
    bool ok;
    double expected;
  };
  const Case ints[] = {{"12", true, 12},     {" -3 ", true, -3},     {"+7", true, 7},
                       {"12.0", false, 0},   {"x", false, 0},        {"", false, 0},
                       {"2147483647", true, 2147483647}, {"2147483648", false, 0},
                       {"1e3", false, 0},    {"+-1", false, 0},      {"1 2", false, 0}};
  for (const Case& c : ints) {
    int value = 99;
    EXPECT_EQ(DataCodeTool::TryParse(c.text, value), c.ok) << c.text;
    EXPECT_EQ(value, c.expected) << c.text;
  }
  const Case reals[] = {{"12.5", true, 12.5}, {" -0.25e1 ", true, -2.5}, {"+.5", true, 0.5},
                        {"5.", true, 5},      {"1e-400", true, 0},       {"1e400", false, 0},
                        {"nan", false, 0},    {"inf", false, 0},         {"0x10", false, 0},
                        {"1e", false, 0},     {".", false, 0},           {"--1", false, 0}};
  for (const Case& c : reals) {
    double value = 99;
    EXPECT_EQ(DataCodeTool::TryParse(c.text, value), c.ok) << c.text;
    EXPECT_EQ(value, c.expected) << c.text;
  }
  std::int64_t big = 0;
  EXPECT_TRUE(DataCodeTool::TryParse("-9223372036854775808", big));
  EXPECT_EQ(big, INT64_MIN);
  float f = 0;
  EXPECT_FALSE(DataCodeTool::TryParse("1e39", f));
  bool flag = false;
  EXPECT_TRUE(DataCodeTool::TryParse(" TRUE ", flag));
  EXPECT_TRUE(flag);
  EXPECT_TRUE(DataCodeTool::TryParse("false", flag));
  EXPECT_FALSE(flag);
  EXPECT_FALSE(DataCodeTool::TryParse("1", flag));
}

TEST(DataCodeToolDecode, Lists) {
  std::vector<int> ints{9};
  DataCodeTool::Decode(Read(R"([1, "2", "x", 3.5, null, 4])"), ints);
  EXPECT_EQ(ints, (std::vector<int>{9, 1, 2, 4}));

  std::vector<std::string> texts;
  DataCodeTool::Decode(Read(R"(["a", 12, 1.5, true, null])"), texts);
  EXPECT_EQ(texts, (std::vector<std::string>{"a", "12", "1.5", "True"}));

  std::vector<double> reals;
  DataCodeTool::Decode(Read(R"([1, "2.5", "y", 1e300])"), reals);
  EXPECT_EQ(reals, (std::vector<double>{1, 2.5, 1e300}));

  tsl::ordered_set<int> set{5};
  DataCodeTool::Decode(Read("[3, 5, 3, 1]"), set);
  EXPECT_EQ(std::vector<int>(set.begin(), set.end()), (std::vector<int>{5, 3, 1}));

  // Another kind, or no container, changes nothing.
  DataCodeTool::Decode(Read(R"({"a":1})"), ints);
  DataCodeTool::Decode(Read("[1]"), static_cast<std::vector<int>*>(nullptr));
  EXPECT_EQ(ints.size(), 4u);
}

TEST(DataCodeToolDecode, Maps) {
  tsl::ordered_map<int, int> map{{4, 1}};
  DataCodeTool::Decode(Read(R"({"1":"5", "x":"2", "3":"y", "4":6, "7":null})"), map);
  EXPECT_EQ(map.size(), 2u);
  EXPECT_EQ(map.at(1), 5);
  EXPECT_EQ(map.at(4), 6);
  EXPECT_EQ(map.begin()->first, 4);  // an existing key keeps its place

  tsl::ordered_map<std::string, std::string> texts;
  DataCodeTool::Decode(Read(R"({"b":"x", "a":2})"), texts);
  EXPECT_EQ(texts.at("a"), "2");
  EXPECT_EQ(texts.begin()->first, "b");

  DataCodeTool::Decode(Read("[1, 2]"), map);
  EXPECT_EQ(map.size(), 2u);
}

TEST(DataCodeToolEncode, Forms) {
  EXPECT_EQ(Write(DataCodeTool::Encode(std::vector<int>{3, 1})), "[3, 1]");
  EXPECT_EQ(Write(DataCodeTool::Encode(static_cast<const std::vector<int>*>(nullptr))), "[]");
  EXPECT_EQ(Write(DataCodeTool::Encode(static_cast<const tsl::ordered_map<int, int>*>(nullptr))), "{}");
  EXPECT_EQ(Write(DataCodeTool::Encode(tsl::ordered_map<int, int>{{5, 0}})), R"({"5":"0"})");
  EXPECT_EQ(Write(DataCodeTool::Encode(tsl::ordered_map<int, int>{{101, 5}, {7, -3}})),
            R"({"101":"5", "7":"-3"})");
  EXPECT_EQ(Write(DataCodeTool::Encode(tsl::ordered_map<std::string, double>{{"k", 2.5}})),
            R"({"k":"2.5"})");
  EXPECT_EQ(Write(DataCodeTool::Encode(tsl::ordered_set<std::string>{"b", "a"})), R"(["b", "a"])");
  EXPECT_EQ(Write(DataCodeTool::Encode(std::vector<double>{0.5, 2})), "[0.5, 2]");
}

// Whatever Encode writes, Decode reads back the same.
TEST(DataCodeToolEncode, RoundTrip) {
  const tsl::ordered_map<int, float> floats{{1, 0.1f}, {-2, 3.25f}, {3, 1e-7f}};
  tsl::ordered_map<int, float> floats_back;
  DataCodeTool::Decode(Read(Write(DataCodeTool::Encode(floats))), floats_back);
  EXPECT_EQ(floats_back, floats);

  const std::vector<std::string> texts{"", "\xe4\xb8\xad", "a\"b", "\xf0\x9f\x98\x80"};
  std::vector<std::string> texts_back;
  DataCodeTool::Decode(Read(Write(DataCodeTool::Encode(texts))), texts_back);
  EXPECT_EQ(texts_back, texts);

  const tsl::ordered_map<std::string, int> counts{{"z", 2147483647}, {"a", -2147483647 - 1}};
  tsl::ordered_map<std::string, int> counts_back;
  DataCodeTool::Decode(Read(Write(DataCodeTool::Encode(counts))), counts_back);
  EXPECT_EQ(counts_back, counts);
}

}  // namespace
}  // namespace tess

#include "foundation/JsonText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tess {
namespace {

std::string W(const Record& r) { return JsonText::Write(r).value_or("<none>"); }

// Reads then writes, so one string shows the whole tree; "<none>" for no value.
std::string ReadBack(std::string_view text) {
  const auto value = JsonText::Parse(text);
  return value ? W(*value) : "<none>";
}

TEST(JsonTextReader, TextRules) {
  struct Case {
    const char* text;
    const char* written;
  };
  const Case cases[] = {
      {R"({"a":1,,"b":2,})", R"({"a":1, "b":2})"},
      {"[1 2]", "[1, 2]"},
      {R"({"a":1} trailing)", R"({"a":1})"},
      {R"({"a":1 "b":2})", R"({"a":1, "b":2})"},
      {"[,,1,,]", "[1]"},
      {R"({"a":1, "a":2, "b":3})", R"({"a":2, "b":3})"},
      {" \t\r\n 12.5 ", "12.5"},
      {"-0.25e1", "-2.5"},
      {"1E+3", "1000"},
      {"true", "true"},
      {"null", "null"},
      {"[true,false,null]", "[true, false, null]"},
      {R"("\"\\\/\b\f\n\r\t")", R"("\"\\/\b\f\n\r\t")"},
      {R"("a\qb")", R"("ab")"},
      {"\"a\\\xe4\xb8\xad" "b\"", R"("ab")"},
      {R"("\u4E2D\u4e2d")", R"("\u4e2d\u4e2d")"},
      {R"("\ud83d\ude00")", R"("\ud83d\ude00")"},
      {R"("\ud83d")", R"("\ud83d")"},
      {R"("\ude00\ud83d")", R"("\ude00\ud83d")"},
      {"\"\xe4\xb8\xad\"", R"("\u4e2d")"},
      {"\"a\xff\xc1\xb8\"", R"("a\ufffd\ufffd\ufffd")"},
      {"", "<none>"},
      {"   ", "<none>"},
      {"True", "<none>"},
      {"NULL", "<none>"},
      {"tru", "<none>"},
      {R"("abc)", "<none>"},
      {R"("\u12")", "<none>"},
      {R"("\u12zz")", "<none>"},
      {"1-2", "<none>"},
      {"1e999", "<none>"},
      {"1e-999", "0"},
      {"{", "<none>"},
      {"[1, 2", "<none>"},
      {R"({"a"})", "<none>"},
      {R"({"a":})", "<none>"},
      {R"({a:1})", "<none>"},
      {"[1, }", "<none>"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadBack(c.text), c.written) << "text: " << c.text;
}

TEST(JsonTextReader, BytesThatAreNoUtf8ReadAsReplacementCharacters) {
  const auto value = JsonText::Parse("{\"\xad\":1, \"\xc1\":2}");
  ASSERT_TRUE(value);
  EXPECT_EQ(value->Size(), 1u);
  EXPECT_EQ((*value)["\xEF\xBF\xBD"].AsDouble(), 2);
}

TEST(JsonTextReader, NumbersAreDoubles) {
  const auto value = JsonText::Parse("[12, 12.0, -3]");
  ASSERT_TRUE(value);
  for (const Record& item : *value->Array()) EXPECT_EQ(item.Kind(), RecordKind::Double);
}

TEST(JsonTextReader, DepthLimit) {
  const std::string ok = std::string(JsonText::kMaxDepth, '[') + std::string(JsonText::kMaxDepth, ']');
  EXPECT_TRUE(JsonText::Parse(ok));
  const std::string deep = std::string(JsonText::kMaxDepth + 1, '[') + std::string(JsonText::kMaxDepth + 1, ']');
  EXPECT_FALSE(JsonText::Parse(deep));
  EXPECT_FALSE(JsonText::Parse(std::string(1 << 20, '[')));
  EXPECT_FALSE(JsonText::Parse(std::string(1 << 20, '{')));
}

TEST(JsonTextWriter, TextRules) {
  Record obj = Record::NewObject();
  obj.Set("a", 1);
  Record list = Record::NewArray();
  list.Add("x");
  list.Add("\xe4\xb8\xad");
  obj.Set("b", list);
  EXPECT_EQ(W(obj), R"({"a":1, "b":["x", "\u4e2d"]})");

  struct Case {
    Record value;
    const char* written;
  };
  const Case cases[] = {
      {Record("a\"b\\c/d"), R"("a\"b\\c/d")"},
      {Record("\x0b\x7f\x01"), R"("\u000b\u007f\u0001")"},
      {Record("\xf0\x9f\x98\x80"), R"("\ud83d\ude00")"},
      {Record("\xff"), R"("\ufffd")"},
      {Record(12.0), "12"},
      {Record(-7.0), "-7"},
      {Record(-0.0), "0"},
      {Record(0.5), "0.5"},
      {Record(0.5f), "0.5"},
      {Record(true), "true"},
      {Record(), "null"},
      {Record(std::int64_t{1} << 60), "1152921504606846976"},
      {Record(std::nan("")), "null"},
      {Record::NewArray(), "[]"},
      {Record::NewObject(), "{}"},
  };
  for (const Case& c : cases) EXPECT_EQ(W(c.value), c.written);

  // Texts on both sides of 64 bytes, with escapes at their ends.
  const std::string a64(64, 'a');
  const std::string a63(63, 'a');
  const struct {
    std::string text;
    std::string written;
  } texts[] = {
      {"", R"("")"},
      {a64, '"' + a64 + '"'},
      {a64 + "b", '"' + a64 + "b\""},
      {"\n" + a63, R"("\n)" + a63 + '"'},
      {a63 + '"', '"' + a63 + R"(\"")"},
      {a64 + "\xe4\xb8\xad", '"' + a64 + R"(\u4e2d")"},
      {"ab\tc\xe4\xb8\xad" "d\\", R"("ab\tc\u4e2dd\\")"},
  };
  for (const auto& t : texts) EXPECT_EQ(W(Record(t.text)), t.written) << t.text;

  // Member names follow the same rules, first or not, short or long.
  Record named = Record::NewObject();
  named.Set("\xe4\xb8\xad", 1);
  named.Set("a\"b", 2);
  named.Set(a64 + "c", 3);
  named.Set(a64 + "\t", Record::NewObject());
  EXPECT_EQ(W(named), R"({"\u4e2d":1, "a\"b":2, ")" + a64 + R"(c":3, ")" + a64 + R"(\t":{}})");
}

TEST(JsonTextWriter, FloatReadsBackAsTheSameFloat) {
  for (const float f : {0.1f, 3.3f, 1e-7f, 123456.79f}) {
    const auto back = JsonText::Parse(W(Record(f)));
    ASSERT_TRUE(back);
    EXPECT_EQ(static_cast<float>(back->AsDouble()), f);
  }
}

TEST(JsonTextWriter, SelfHoldingTreeGivesNoText) {
  Record list = Record::NewArray();
  list.Add(list);
  EXPECT_FALSE(JsonText::Write(list));
  list.Array()->Clear();  // breaks the loop so the list is freed
}

// A tree of `depth` nested containers, arrays and objects in turn.
Record Nested(std::size_t depth) {
  Record root = Record::NewArray();
  Record inner = root;
  for (std::size_t i = 1; i < depth; ++i) {
    Record next = i % 2 == 0 ? Record::NewArray() : Record::NewObject();
    if (inner.IsArray()) {
      inner.Add(next);
    } else {
      inner.Set("k", next);
    }
    inner = next;
  }
  return root;
}

TEST(JsonTextWriter, WritesOnlyTheDepthTheReaderReads) {
  const auto text = JsonText::Write(Nested(JsonText::kMaxDepth));
  ASSERT_TRUE(text);
  EXPECT_TRUE(JsonText::Parse(*text));
  EXPECT_FALSE(JsonText::Write(Nested(JsonText::kMaxDepth + 1)));
  std::string out = "kept";
  EXPECT_FALSE(JsonText::Write(Nested(200000), out));  // deep trees cost no stack either
  EXPECT_EQ(out, "kept");
}

TEST(Record, CloneIsDeepAndTakesNoStack) {
  Record root = Record::NewObject();
  Record inner = root;
  for (int i = 0; i < 200000; ++i) {
    Record next = Record::NewObject();
    inner.Set("k", next);
    inner.Set("n", i);
    inner = next;
  }
  const Record copy = root.Clone();
  EXPECT_TRUE(copy == root);
  root.Set("n", -1);
  EXPECT_EQ(copy["n"].AsInt(), 0);
  EXPECT_EQ(copy["k"]["k"]["n"].AsInt(), 2);
  EXPECT_NE(copy["k"].Object(), root["k"].Object());
}

}  // namespace
}  // namespace tess

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "foundation/JsonText.h"
#include "foundation/Record.h"
#include "foundation/Utf8.h"

namespace tess {
namespace {

// Random trees of every kind the writer writes as itself: finite numbers of all four kinds,
// texts of any code point (lone surrogates too), nested arrays and objects. Numbers come back as
// doubles, so equality compares numbers by their double value.
class TreeMaker {
 public:
  explicit TreeMaker(unsigned seed) : random_(seed) {}

  Record Make(int depth) {
    switch (Pick(depth > 0 ? 11 : 9)) {
      case 0: return Record();
      case 1: return Record(Pick(2) == 1);
      case 2: return Record(static_cast<std::int32_t>(random_()));
      case 3: return Record(static_cast<std::int64_t>((std::uint64_t{random_()} << 32) | random_()));
      case 4: return Record(FiniteFloat());
      case 5: return Record(FiniteDouble());
      case 6: return Record(static_cast<double>(static_cast<std::int64_t>(random_() % 2000000) - 1000000));
      case 7:
      case 8: return Record(Text());
      case 9: {
        Record array = Record::NewArray();
        for (int i = Pick(6); i > 0; --i) array.Add(Make(depth - 1));
        return array;
      }
      default: {
        Record object = Record::NewObject();
        for (int i = Pick(6); i > 0; --i) object.Set(Text(), Make(depth - 1));
        return object;
      }
    }
  }

 private:
  int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

  double FiniteDouble() {
    for (;;) {
      const std::uint64_t bits = (std::uint64_t{random_()} << 32) | random_();
      double value;
      std::memcpy(&value, &bits, sizeof value);
      if (std::isfinite(value)) return value;
    }
  }
  float FiniteFloat() {
    for (;;) {
      const std::uint32_t bits = random_();
      float value;
      std::memcpy(&value, &bits, sizeof value);
      if (std::isfinite(value)) return value;
    }
  }

  std::string Text() {
    std::string text;
    for (int i = Pick(8); i > 0; --i) {
      std::uint32_t code = 0;
      switch (Pick(5)) {
        case 0: code = static_cast<std::uint32_t>(Pick(128)); break;
        case 1: code = 0x4E00 + static_cast<std::uint32_t>(Pick(0x5000)); break;
        case 2: code = 0x10000 + static_cast<std::uint32_t>(Pick(0x100000)); break;
        case 3: code = 0xD800 + static_cast<std::uint32_t>(Pick(0x800)); break;  // a lone surrogate
        default: code = 0x80 + static_cast<std::uint32_t>(Pick(0xFF80)); break;
      }
      // A lone high surrogate right before a lone low one would be read back as one pair.
      if (code >= 0xDC00 && code < 0xE000 && last_high_) code = 'x';
      last_high_ = code >= 0xD800 && code < 0xDC00;
      Utf8::Append(text, code);
    }
    last_high_ = false;
    return text;
  }

  std::mt19937 random_;
  bool last_high_ = false;
};

TEST(RecordRoundTrip, WrittenTextReadsBackEqual) {
  TreeMaker maker(20261231);
  for (int round = 0; round < 2000; ++round) {
    const Record value = maker.Make(5);
    const auto text = JsonText::Write(value);
    ASSERT_TRUE(text);
    const auto back = JsonText::Parse(*text);
    ASSERT_TRUE(back) << *text;
    EXPECT_TRUE(*back == value) << *text;
  }
}

TEST(RecordRoundTrip, WrittenTextIsAsciiOnly) {
  TreeMaker maker(7);
  for (int round = 0; round < 200; ++round) {
    const std::string text = JsonText::Write(maker.Make(4)).value();
    for (const char c : text) {
      ASSERT_TRUE(c >= 32 && c <= 126) << static_cast<int>(c);
    }
  }
}

}  // namespace
}  // namespace tess

#include "foundation/JsonReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <utility>

#include "foundation/DecimalText.h"
#include "foundation/Utf8.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tess {

namespace {

constexpr std::size_t kMaxGuess = 256;

constexpr bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsNumberChar(char c) {
  return IsDigit(c) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

constexpr std::array<std::int8_t, 256> MakeHexTable() {
  std::array<std::int8_t, 256> table{};
  for (auto& entry : table) entry = -1;
  for (int c = '0'; c <= '9'; ++c) table[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - '0');
  for (int c = 'a'; c <= 'f'; ++c) table[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'a' + 10);
  for (int c = 'A'; c <= 'F'; ++c) table[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'A' + 10);
  return table;
}
constexpr std::array<std::int8_t, 256> kHexDigit = MakeHexTable();

// The UTF-16 unit of four hexadecimal digits at p, or -1.
int HexUnit(const char* p) {
  const auto digit = [p](int k) { return static_cast<int>(kHexDigit[static_cast<unsigned char>(p[k])]); };
  const int a = digit(0), b = digit(1), c = digit(2), d = digit(3);
  if ((a | b | c | d) < 0) return -1;
  return (a << 12) | (b << 8) | (c << 4) | d;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Skips plain ASCII (no quote, no backslash) from p: sixteen bytes at a time where SSE2 is there.
const char* SkipAscii(const char* p, const char* end) {
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  while (end - p >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i special = _mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash));
    // The sign bit of each byte marks the bytes of multi-byte characters.
    const auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(special, bytes)));
    if (mask != 0) return p + std::countr_zero(mask);
    p += 16;
  }
#endif
  while (p < end) {
    const auto c = static_cast<unsigned char>(*p);
    if (c >= 0x80 || c == '"' || c == '\\') break;
    ++p;
  }
  return p;
}

// The run of bytes from p that a text holds as they are: up to a quote, a backslash, a malformed
// UTF-8 byte or the end.
const char* ScanPlain(const char* p, const char* end) {
  for (;;) {
    p = SkipAscii(p, end);
    if (p >= end) return end;
    if (static_cast<unsigned char>(*p) < 0x80) return p;  // a quote or a backslash
    // Chinese texts are mostly three-byte sequences whose lead byte needs no range check.
    while (end - p >= 3 && static_cast<unsigned char>(*p) >= 0xE1 && static_cast<unsigned char>(*p) <= 0xEF &&
           IsContinuation(p[1]) && IsContinuation(p[2])) {
      p += 3;
    }
    if (p >= end || static_cast<unsigned char>(*p) < 0x80) continue;
    std::size_t length = 1;
    Utf8::Decode(p, end, length);
    if (length == 1) return p;
    p += length;
  }
}

}  // namespace

JsonReader::JsonReader(std::string_view text, std::size_t max_depth)
    : end_(text.data() + text.size()), p_(text.data()), max_depth_(max_depth) {}

void JsonReader::SkipSpace() {
  while (p_ < end_ && IsSpace(*p_)) ++p_;
}

void JsonReader::SkipSpaceAndCommas() {
  // The writer's own separator first.
  if (end_ - p_ >= 2 && p_[0] == ',' && p_[1] == ' ') p_ += 2;
  while (p_ < end_ && (IsSpace(*p_) || *p_ == ',')) ++p_;
}

bool JsonReader::ReadLiteral(std::string_view word) {
  if (static_cast<std::size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0) {
    return false;
  }
  p_ += word.size();
  return true;
}

// p_ is just past a "\u"; reads it and every "\u" escape that follows at once.
bool JsonReader::ReadUnits(std::string& out) {
  char buffer[64];
  std::size_t used = 0;
  for (;;) {
    if (end_ - p_ < 4) return false;
    int unit = HexUnit(p_);
    if (unit < 0) return false;
    p_ += 4;
    if (unit >= 0xD800 && unit < 0xDC00 && end_ - p_ >= 6 && p_[0] == '\\' && p_[1] == 'u') {
      const int low = HexUnit(p_ + 2);
      if (low < 0) return false;
      if (low >= 0xDC00 && low < 0xE000) {
        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        p_ += 6;
      }
    }
    used += Utf8::Encode(buffer + used, static_cast<std::uint32_t>(unit));
    if (used > sizeof buffer - 4) {
      out.append(buffer, used);
      used = 0;
    }
    if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') break;
    p_ += 2;
  }
  out.append(buffer, used);
  return true;
}

// p_ is at a backslash or a malformed byte; reads the rest of the text and its closing quote.
bool JsonReader::ReadEscapes(std::string& out) {
  for (;;) {
    const char* stop = ScanPlain(p_, end_);
    out.append(p_, stop);
    p_ = stop;
    if (p_ == end_) return false;
    if (*p_ == '"') {
      ++p_;
      return true;
    }
    if (*p_ != '\\') {
      out.append("\xEF\xBF\xBD", 3);  // a byte that is no UTF-8 reads as U+FFFD
      ++p_;
      continue;
    }
    if (end_ - p_ < 2) return false;
    const char escape = p_[1];
    p_ += 2;
    switch (escape) {
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case '/': out += '/'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'u':
        if (!ReadUnits(out)) return false;
        break;
      default:
        // An unknown escape is dropped with its character, all of its bytes.
        if (static_cast<unsigned char>(escape) >= 0x80) {
          std::size_t length = 1;
          Utf8::Decode(p_ - 1, end_, length);
          p_ += length - 1;
        }
        break;
    }
  }
}

template <typename Make>
bool JsonReader::ReadText(Make&& make) {
  const char* start = ++p_;  // past the opening quote
  const char* stop = ScanPlain(start, end_);
  if (stop == end_) return false;
  std::string& out = make(std::string_view(start, static_cast<std::size_t>(stop - start)));
  p_ = stop;
  if (*stop == '"') {
    ++p_;
    return true;
  }
  return ReadEscapes(out);
}

bool JsonReader::ReadNumber(Record& out) {
  const char* first = p_;
  // Plain integers of up to 15 digits are exact as doubles and need no conversion.
  const bool negative = *p_ == '-';
  const char* digits = p_ + (negative ? 1 : 0);
  const char* d = digits;
  std::int64_t whole = 0;
  while (d < end_ && IsDigit(*d) && d - digits < 15) whole = whole * 10 + (*d++ - '0');
  if (d > digits && (d == end_ || !IsNumberChar(*d))) {
    p_ = d;
    out = Record(negative ? -static_cast<double>(whole) : static_cast<double>(whole));
    return true;
  }
  p_ = d;
  while (p_ < end_ && IsNumberChar(*p_)) ++p_;
  double value = 0;
  if (!DecimalText::Read(std::string_view(first, static_cast<std::size_t>(p_ - first)), value)) return false;
  out = Record(value);
  return true;
}

bool JsonReader::ReadScalar(Record& out) {
  switch (*p_) {
    case '"':
      return ReadText([&out](std::string_view plain) -> std::string& { return out.SetText(plain); });
    case 't':
      out = Record(true);
      return ReadLiteral("true");
    case 'f':
      out = Record(false);
      return ReadLiteral("false");
    case 'n':
      out = Record();
      return ReadLiteral("null");
    default:
      if (*p_ == '-' || IsDigit(*p_)) return ReadNumber(out);
      return false;
  }
}

bool JsonReader::Open(bool object) {
  if (depth_ >= max_depth_) return false;
  if (frames_.size() == depth_) frames_.emplace_back();
  std::size_t place = depth_ * 131 + (object ? 17 : 0);
  if (depth_ > 0 && frames_[depth_ - 1].object) {
    const std::string& name = frames_[depth_ - 1].members.back().first;
    place += name.size() * 31;
    if (!name.empty()) place += static_cast<unsigned char>(name.front()) * 7 + static_cast<unsigned char>(name.back());
  }
  Frame& frame = frames_[depth_];
  frame.object = object;
  frame.place = static_cast<std::uint8_t>(place & 0xFF);
  // A guess stays small, so no text makes many containers each claim a large one's room.
  const std::size_t guess = std::min<std::size_t>(sizes_[frame.place], kMaxGuess);
  if (object) {
    frame.members.reserve(guess);
  } else {
    frame.items.reserve(guess);
  }
  ++depth_;
  return true;
}

namespace {

// A guess that was too large is given back, so no text can make many small containers hold the
// room of a large one.
template <typename Entries>
Entries TakeEntries(Entries& entries) {
  if (entries.capacity() > entries.size() + entries.size() / 4 + 2) entries.shrink_to_fit();
  return std::exchange(entries, {});
}

}  // namespace

Record JsonReader::Close() {
  Frame& frame = frames_[--depth_];
  if (frame.object) {
    sizes_[frame.place] = static_cast<std::uint32_t>(frame.members.size());
    return Record(std::make_shared<RecordObject>(TakeEntries(frame.members)));
  }
  sizes_[frame.place] = static_cast<std::uint32_t>(frame.items.size());
  return Record(std::make_shared<RecordArray>(TakeEntries(frame.items)));
}

// Where the next value goes: the open object's last member, a new element of the open array, or
// the top.
Record& JsonReader::Slot() {
  if (depth_ == 0) return top_;
  Frame& frame = frames_[depth_ - 1];
  if (frame.object) return frame.members.back().second;
  return frame.items.emplace_back();
}

std::optional<Record> JsonReader::Run() {
  enum class Step { Value, NextMember, NextItem, Done };
  Step step = Step::Value;
  for (;;) {
    if (step == Step::Value) {
      SkipSpace();
      if (p_ == end_) return std::nullopt;
      const char c = *p_;
      if (c == '{' || c == '[') {
        ++p_;
        if (!Open(c == '{')) return std::nullopt;
        step = c == '{' ? Step::NextMember : Step::NextItem;
        continue;
      }
      if (!ReadScalar(Slot())) return std::nullopt;
    } else {
      SkipSpaceAndCommas();
      if (p_ == end_) return std::nullopt;
      const char c = *p_;
      if (step == Step::NextMember) {
        if (c != '}') {
          if (c != '"') return std::nullopt;
          std::vector<RecordObject::Member>& members = frames_[depth_ - 1].members;
          const auto name = [&members](std::string_view plain) -> std::string& {
            return members.emplace_back(std::piecewise_construct, std::forward_as_tuple(plain), std::forward_as_tuple())
                .first;
          };
          if (!ReadText(name)) return std::nullopt;
          SkipSpace();
          if (p_ == end_ || *p_ != ':') return std::nullopt;
          ++p_;
          step = Step::Value;
          continue;
        }
      } else if (c != ']') {
        step = Step::Value;
        continue;
      }
      ++p_;
      Record closed = Close();
      Slot() = std::move(closed);
    }
    // A value is complete.
    if (depth_ == 0) return std::move(top_);
    step = frames_[depth_ - 1].object ? Step::NextMember : Step::NextItem;
  }
}

}  // namespace tess

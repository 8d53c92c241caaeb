#include "foundation/JsonWriter.h"

#include <cmath>
#include <bit>
#include <cstring>

#include "foundation/Utf8.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tess {

namespace {

// 1 for bytes written as they are inside a text.
constexpr std::array<std::uint8_t, 256> MakePlainTable() {
  std::array<std::uint8_t, 256> table{};
  for (int c = 32; c <= 126; ++c) table[static_cast<std::size_t>(c)] = 1;
  table['"'] = 0;
  table['\\'] = 0;
  return table;
}
constexpr std::array<std::uint8_t, 256> kPlain = MakePlainTable();

// The run of bytes from p written as they are: up to a byte outside 32..126, a quote or a
// backslash. Sixteen bytes at a time where SSE2 is there.
const char* PlainRun(const char* p, const char* end) {
#if defined(__SSE2__)
  const __m128i space = _mm_set1_epi8(' ');
  const __m128i del = _mm_set1_epi8(127);
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  while (end - p >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // Signed: bytes of 0x80 and more count as below the space, as they should.
    const __m128i special =
        _mm_or_si128(_mm_or_si128(_mm_cmplt_epi8(bytes, space), _mm_cmpeq_epi8(bytes, del)),
                     _mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)));
    const auto mask = static_cast<unsigned>(_mm_movemask_epi8(special));
    if (mask != 0) return p + std::countr_zero(mask);
    p += 16;
  }
#endif
  while (p < end && kPlain[static_cast<unsigned char>(*p)]) ++p;
  return p;
}

}  // namespace

JsonWriter::JsonWriter(std::string& out, std::size_t max_depth)
    : out_(out), max_depth_(max_depth) {}

void JsonWriter::PutLarge(const char* data, std::size_t size) {
  Flush();
  if (size > kBufferSize) {
    out_.append(data, size);
    return;
  }
  std::memcpy(buffer_.data(), data, size);
  used_ = size;
}

std::size_t JsonWriter::CopyPlain(std::string_view text, char* to) {
  std::size_t plain = 0;
  while (plain < text.size() && kPlain[static_cast<unsigned char>(text[plain])]) {
    to[plain] = text[plain];
    ++plain;
  }
  return plain;
}

void JsonWriter::PutText(std::string_view text) {
  // Most texts are short and plain: one check-and-copy pass into room taken once, the general
  // pass only from the first byte that needs escaping.
  if (text.size() <= kShortText) {
    char* to = Room(text.size() + 2);
    to[0] = '"';
    const std::size_t plain = CopyPlain(text, to + 1);
    if (plain == text.size()) {
      to[plain + 1] = '"';
      used_ += plain + 2;
      return;
    }
    used_ += plain + 1;
    PutEscaped(text.substr(plain));
  } else {
    Put('"');
    PutEscaped(text);
  }
  Put('"');
}

void JsonWriter::PutName(std::string_view name, bool first) {
  // The separator, the quoted name and the colon in one go for the usual short plain name.
  if (name.size() <= kShortText) {
    char* to = Room(name.size() + 5);
    std::size_t at = 0;
    if (!first) {
      to[0] = ',';
      to[1] = ' ';
      at = 2;
    }
    to[at] = '"';
    const std::size_t plain = CopyPlain(name, to + at + 1);
    if (plain == name.size()) {
      to[at + plain + 1] = '"';
      to[at + plain + 2] = ':';
      used_ += at + plain + 3;
      return;
    }
  }
  if (!first) Put(", ");
  PutText(name);
  Put(':');
}

void JsonWriter::PutEscaped(std::string_view text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end) {
    const auto c = static_cast<unsigned char>(*p);
    if (kPlain[c]) {  // a run is looked for only where one starts: a text of CJK has none
      const char* run = PlainRun(p, end);
      Put(p, static_cast<std::size_t>(run - p));
      p = run;
      continue;
    }
    if (c < 0x80) {
      ++p;
      switch (c) {
        case '"': Put("\\\""); break;
        case '\\': Put("\\\\"); break;
        case '\b': Put("\\b"); break;
        case '\t': Put("\\t"); break;
        case '\n': Put("\\n"); break;
        case '\f': Put("\\f"); break;
        case '\r': Put("\\r"); break;
        default: PutUnit(c); break;
      }
      continue;
    }
    std::size_t length = 1;
    const std::uint32_t code = Utf8::Decode(p, end, length);
    p += length;
    if (code >= 0x10000) {
      const std::uint32_t v = code - 0x10000;
      PutUnit(0xD800 + (v >> 10));
      PutUnit(0xDC00 + (v & 0x3FF));
    } else {
      PutUnit(code);
    }
  }
}

void JsonWriter::PutScalar(const Record& record) {
  switch (record.Kind()) {
    case RecordKind::Null: Put("null"); break;
    case RecordKind::Bool:
      if (record.AsBool()) {
        Put("true");
      } else {
        Put("false");
      }
      break;
    case RecordKind::Int:
    case RecordKind::Long: used_ += Record::LongChars(record.AsLong(), Room(Record::kNumberChars)); break;
    case RecordKind::Float:
    case RecordKind::Double: {
      const double value = record.AsDouble();
      if (std::isfinite(value)) {
        used_ += Record::NumberChars(value, Room(Record::kNumberChars));
      } else {
        Put("null");  // no JSON form; null reads back as absent
      }
      break;
    }
    case RecordKind::Text: PutText(record.AsText()); break;
    default: break;
  }
}

bool JsonWriter::Open(const Record& record) {
  // What the reader would refuse is not written; a tree that holds itself ends here too.
  if (frames_.size() >= max_depth_) return false;
  frames_.push_back(Frame{record.Array(), record.Object(), 0});
  Put(record.IsArray() ? '[' : '{');
  return true;
}

bool JsonWriter::Write(const Record& root) {
  if (!root.IsArray() && !root.IsObject()) {
    PutScalar(root);
    return true;
  }
  if (!Open(root)) return false;
  while (!frames_.empty()) {
    Frame& frame = frames_.back();
    const std::size_t size = frame.array != nullptr ? frame.array->Size() : frame.object->Size();
    if (frame.next >= size) {
      Put(frame.array != nullptr ? ']' : '}');
      frames_.pop_back();
      continue;
    }
    const Record* value = nullptr;
    if (frame.array != nullptr) {
      if (frame.next > 0) Put(", ");
      value = &(*frame.array)[frame.next];
    } else {
      const RecordObject::Member& member = frame.object->Members()[frame.next];
      PutName(member.first, frame.next == 0);
      value = &member.second;
    }
    ++frame.next;
    if (value->IsArray() || value->IsObject()) {
      if (!Open(*value)) return false;
    } else {
      PutScalar(*value);
    }
  }
  return true;
}

}  // namespace tess

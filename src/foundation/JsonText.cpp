#include "foundation/JsonText.h"

#include "foundation/DecimalText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <unordered_set>
#include <utility>
#include <vector>

namespace tess {

namespace {

// ---------------------------------------------------------------------------------------------
// Reading

constexpr bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsNumberChar(char c) {
  return IsDigit(c) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Code points as UTF-8; a lone surrogate keeps its three-byte form so that it writes back as the
// same escape.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes the UTF-8 sequence at p (a byte of 0x80 or more); a malformed byte gives U+FFFD and a
// length of 1. The three-byte forms of surrogates are taken, so lone ones survive a round trip.
std::uint32_t DecodeUtf8(const char* p, const char* end, std::size_t& length) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(p[k]); };
  const unsigned char lead = byte(0);
  const std::size_t left = static_cast<std::size_t>(end - p);
  length = 1;
  if (lead >= 0xC2 && lead <= 0xDF && left >= 2 && IsContinuation(byte(1))) {
    length = 2;
    return ((lead & 0x1Fu) << 6) | (byte(1) & 0x3Fu);
  }
  if (lead >= 0xE0 && lead <= 0xEF && left >= 3 && IsContinuation(byte(1)) &&
      IsContinuation(byte(2))) {
    const std::uint32_t code = ((lead & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
    if (code >= 0x800) {
      length = 3;
      return code;
    }
  }
  if (lead >= 0xF0 && lead <= 0xF4 && left >= 4 && IsContinuation(byte(1)) &&
      IsContinuation(byte(2)) && IsContinuation(byte(3))) {
    const std::uint32_t code = ((lead & 0x07u) << 18) | ((byte(1) & 0x3Fu) << 12) |
                               ((byte(2) & 0x3Fu) << 6) | (byte(3) & 0x3Fu);
    if (code >= 0x10000 && code <= 0x10FFFF) {
      length = 4;
      return code;
    }
  }
  return 0xFFFD;
}

// The run of bytes from p that a text holds as they are: up to a quote, a backslash, a malformed
// UTF-8 byte or the end.
const char* ScanPlain(const char* p, const char* end) {
  while (p < end) {
    const auto c = static_cast<unsigned char>(*p);
    if (c == '"' || c == '\\') return p;
    if (c < 0x80) {
      ++p;
      continue;
    }
    std::size_t length = 1;
    DecodeUtf8(p, end, length);
    if (length == 1) return p;
    p += length;
  }
  return p;
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::optional<Record> Run();

 private:
  struct Frame {
    bool object;
    std::size_t first_value;
    std::size_t first_name;
  };

  void SkipSpace() {
    while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
  }
  void SkipSpaceAndCommas() {
    while (pos_ < text_.size() && (IsSpace(text_[pos_]) || text_[pos_] == ',')) ++pos_;
  }
  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return text_[pos_]; }

  bool ReadScalar(Record& out);
  bool ReadText(std::string& out);
  bool ReadEscapes(std::string& out);
  bool ReadUnit(std::uint32_t& unit);
  bool ReadNumber(Record& out);
  bool ReadLiteral(std::string_view word);
  Record Close(const Frame& frame);

  std::string_view text_;
  std::size_t pos_ = 0;
  std::vector<Frame> frames_;
  std::vector<Record> values_;      // values of the open containers, innermost last
  std::vector<std::string> names_;  // member names of the open objects, innermost last
};

bool Reader::ReadLiteral(std::string_view word) {
  if (text_.compare(pos_, word.size(), word) != 0) return false;
  pos_ += word.size();
  return true;
}

bool Reader::ReadUnit(std::uint32_t& unit) {
  // pos_ is just past "\u".
  if (text_.size() - pos_ < 4) return false;
  unit = 0;
  for (int i = 0; i < 4; ++i) {
    const int digit = HexValue(text_[pos_ + i]);
    if (digit < 0) return false;
    unit = unit * 16 + static_cast<std::uint32_t>(digit);
  }
  pos_ += 4;
  return true;
}

// Reads the rest of a text from pos_ (at a backslash or a malformed byte) to its closing quote.
bool Reader::ReadEscapes(std::string& out) {
  while (pos_ < text_.size()) {
    const char* start = text_.data() + pos_;
    const char* end = text_.data() + text_.size();
    const char* stop = ScanPlain(start, end);
    out.append(start, stop);
    pos_ += static_cast<std::size_t>(stop - start);
    if (stop == end) return false;
    if (*stop == '"') {
      ++pos_;
      return true;
    }
    if (*stop != '\\') {
      out += "\xEF\xBF\xBD";  // a byte that is no UTF-8 reads as U+FFFD
      ++pos_;
      continue;
    }
    ++pos_;  // the backslash
    if (AtEnd()) return false;
    const char c = text_[pos_++];
    switch (c) {
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case '/': out += '/'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'u': {
        std::uint32_t unit = 0;
        if (!ReadUnit(unit)) return false;
        if (unit >= 0xD800 && unit < 0xDC00 && text_.size() - pos_ >= 6 && text_[pos_] == '\\' &&
            text_[pos_ + 1] == 'u') {
          const std::size_t mark = pos_;
          pos_ += 2;
          std::uint32_t low = 0;
          if (!ReadUnit(low)) return false;
          if (low >= 0xDC00 && low < 0xE000) {
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
          } else {
            pos_ = mark;
          }
        }
        AppendUtf8(out, unit);
        break;
      }
      default: break;  // an unknown escape is dropped with its character
    }
  }
  return false;
}

bool Reader::ReadText(std::string& out) {
  ++pos_;  // the opening quote
  const char* start = text_.data() + pos_;
  const char* end = text_.data() + text_.size();
  const char* stop = ScanPlain(start, end);
  if (stop == end) return false;
  if (*stop == '"') {
    out.assign(start, stop);
    pos_ += static_cast<std::size_t>(stop - start) + 1;
    return true;
  }
  out.assign(start, stop);
  pos_ += static_cast<std::size_t>(stop - start);
  return ReadEscapes(out);
}

bool Reader::ReadNumber(Record& out) {
  const std::size_t start = pos_;
  while (pos_ < text_.size() && IsNumberChar(text_[pos_])) ++pos_;
  const char* first = text_.data() + start;
  const char* last = text_.data() + pos_;
  // Plain integers of up to 15 digits are exact as doubles.
  const bool negative = *first == '-';
  const char* digits = first + (negative ? 1 : 0);
  if (last > digits && last - digits <= 15) {
    std::int64_t value = 0;
    const char* p = digits;
    while (p < last && IsDigit(*p)) value = value * 10 + (*p++ - '0');
    if (p == last) {
      out = Record(negative ? -static_cast<double>(value) : static_cast<double>(value));
      return true;
    }
  }
  double value = 0;
  if (!DecimalText::Read(std::string_view(first, static_cast<std::size_t>(last - first)), value)) {
    return false;
  }
  out = Record(value);
  return true;
}

bool Reader::ReadScalar(Record& out) {
  switch (Peek()) {
    case '"': {
      std::string text;
      if (!ReadText(text)) return false;
      out = Record(std::move(text));
      return true;
    }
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
      if (Peek() == '-' || IsDigit(Peek())) return ReadNumber(out);
      return false;
  }
}

Record Reader::Close(const Frame& frame) {
  const auto first = values_.begin() + static_cast<std::ptrdiff_t>(frame.first_value);
  if (!frame.object) {
    std::vector<Record> items(std::make_move_iterator(first), std::make_move_iterator(values_.end()));
    values_.erase(first, values_.end());
    return Record(std::make_shared<RecordArray>(std::move(items)));
  }
  const std::size_t count = values_.size() - frame.first_value;
  std::vector<RecordObject::Member> members;
  members.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    members.emplace_back(std::move(names_[frame.first_name + i]),
                         std::move(values_[frame.first_value + i]));
  }
  values_.erase(first, values_.end());
  names_.erase(names_.begin() + static_cast<std::ptrdiff_t>(frame.first_name), names_.end());
  return Record(std::make_shared<RecordObject>(std::move(members)));
}

std::optional<Record> Reader::Run() {
  enum class Step { Value, NextMember, NextItem };
  Step step = Step::Value;
  Record value;
  for (;;) {
    if (step == Step::Value) {
      SkipSpace();
      if (AtEnd()) return std::nullopt;
      const char c = Peek();
      if (c == '{' || c == '[') {
        if (frames_.size() >= JsonText::kMaxDepth) return std::nullopt;
        ++pos_;
        frames_.push_back(Frame{c == '{', values_.size(), names_.size()});
        step = c == '{' ? Step::NextMember : Step::NextItem;
        continue;
      }
      if (!ReadScalar(value)) return std::nullopt;
    } else {
      SkipSpaceAndCommas();
      if (AtEnd()) return std::nullopt;
      const char c = Peek();
      if (step == Step::NextMember) {
        if (c == '}') {
          ++pos_;
          value = Close(frames_.back());
          frames_.pop_back();
        } else {
          if (c != '"') return std::nullopt;
          names_.emplace_back();
          if (!ReadText(names_.back())) return std::nullopt;
          SkipSpace();
          if (AtEnd() || Peek() != ':') return std::nullopt;
          ++pos_;
          step = Step::Value;
          continue;
        }
      } else if (c == ']') {
        ++pos_;
        value = Close(frames_.back());
        frames_.pop_back();
      } else {
        step = Step::Value;
        continue;
      }
    }
    // A value is complete.
    if (frames_.empty()) return value;
    values_.push_back(std::move(value));
    step = frames_.back().object ? Step::NextMember : Step::NextItem;
  }
}

// ---------------------------------------------------------------------------------------------
// Writing

constexpr char kHex[] = "0123456789abcdef";

// 1 for bytes written as they are inside a text.
constexpr std::array<std::uint8_t, 256> MakePlainTable() {
  std::array<std::uint8_t, 256> table{};
  for (int c = 32; c <= 126; ++c) table[static_cast<std::size_t>(c)] = 1;
  table['"'] = 0;
  table['\\'] = 0;
  return table;
}
constexpr std::array<std::uint8_t, 256> kPlain = MakePlainTable();

void AppendUnit(std::string& out, std::uint32_t unit) {
  const char escape[6] = {'\\', 'u', kHex[(unit >> 12) & 0xF], kHex[(unit >> 8) & 0xF],
                          kHex[(unit >> 4) & 0xF], kHex[unit & 0xF]};
  out.append(escape, sizeof escape);
}

void AppendText(std::string& out, std::string_view text) {
  out += '"';
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t run = i;
    while (run < text.size() && kPlain[static_cast<unsigned char>(text[run])]) ++run;
    out.append(text.data() + i, run - i);
    i = run;
    if (i >= text.size()) break;
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ++i;
      switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\f': out += "\\f"; break;
        case '\r': out += "\\r"; break;
        default: AppendUnit(out, c); break;
      }
      continue;
    }
    std::size_t length = 1;
    const std::uint32_t code = DecodeUtf8(text.data() + i, text.data() + text.size(), length);
    i += length;
    if (code >= 0x10000) {
      const std::uint32_t v = code - 0x10000;
      AppendUnit(out, 0xD800 + (v >> 10));
      AppendUnit(out, 0xDC00 + (v & 0x3FF));
    } else {
      AppendUnit(out, code);
    }
  }
  out += '"';
}

void AppendScalar(std::string& out, const Record& record) {
  switch (record.Kind()) {
    case RecordKind::Null: out += "null"; break;
    case RecordKind::Bool: out += record.AsBool() ? "true" : "false"; break;
    case RecordKind::Int:
    case RecordKind::Long: Record::AppendLongText(out, record.AsLong()); break;
    case RecordKind::Float:
    case RecordKind::Double: {
      const double value = record.AsDouble();
      if (std::isfinite(value)) {
        Record::AppendNumberText(out, value);
      } else {
        out += "null";
      }
      break;
    }
    case RecordKind::Text: AppendText(out, record.AsText()); break;
    default: break;
  }
}

class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}
  bool Run(const Record& root);

 private:
  struct Frame {
    const RecordArray* array;
    const RecordObject* object;
    std::size_t next;
  };
  bool Open(const Record& record);

  std::string& out_;
  std::vector<Frame> frames_;
  // Deep trees are checked for a container that holds itself; shallow ones cannot loop forever
  // without growing deep.
  std::unordered_set<const void*> deep_path_;
};

bool Writer::Open(const Record& record) {
  const void* container = record.IsArray() ? static_cast<const void*>(record.Array())
                                           : static_cast<const void*>(record.Object());
  if (frames_.size() >= JsonText::kMaxDepth && !deep_path_.insert(container).second) return false;
  frames_.push_back(Frame{record.Array(), record.Object(), 0});
  out_ += record.IsArray() ? '[' : '{';
  return true;
}

bool Writer::Run(const Record& root) {
  if (!root.IsArray() && !root.IsObject()) {
    AppendScalar(out_, root);
    return true;
  }
  if (!Open(root)) return false;
  while (!frames_.empty()) {
    Frame& frame = frames_.back();
    const std::size_t size = frame.array != nullptr ? frame.array->Size() : frame.object->Size();
    if (frame.next >= size) {
      out_ += frame.array != nullptr ? ']' : '}';
      if (frames_.size() > JsonText::kMaxDepth) {
        deep_path_.erase(frame.array != nullptr ? static_cast<const void*>(frame.array)
                                                : static_cast<const void*>(frame.object));
      }
      frames_.pop_back();
      continue;
    }
    if (frame.next > 0) out_ += ", ";
    const Record* value = nullptr;
    if (frame.array != nullptr) {
      value = &(*frame.array)[frame.next];
    } else {
      const RecordObject::Member& member = frame.object->Members()[frame.next];
      AppendText(out_, member.first);
      out_ += ':';
      value = &member.second;
    }
    ++frame.next;
    if (value->IsArray() || value->IsObject()) {
      if (!Open(*value)) return false;
    } else {
      AppendScalar(out_, *value);
    }
  }
  return true;
}

}  // namespace

std::optional<Record> JsonText::Parse(std::string_view text) { return Reader(text).Run(); }

bool JsonText::Write(const Record& record, std::string& out) {
  const std::size_t mark = out.size();
  Writer writer(out);
  if (writer.Run(record)) return true;
  out.resize(mark);
  return false;
}

std::optional<std::string> JsonText::Write(const Record& record) {
  std::string out;
  if (!Write(record, out)) return std::nullopt;
  return out;
}

}  // namespace tess

/*
 * Turns texts and record values into typed values. TryParse trims the text and hands it to
 * ParseInteger or ParseReal, which accept it only when the whole of it is a number. ReadAs for
 * numbers first tries WholeValue, which needs no text, and otherwise sends the record's text
 * through TryParse, so both routes follow the same rules. The parsers clear out before they read,
 * so a rejected text does not leave an old value behind.
 */
#include "foundation/DataCodeTool.h"

#include "foundation/DecimalText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace tess {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Only text is folded, and only A to Z; lower must already be in lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != lower[i]) return false;
  }
  return true;
}

template <typename Int>
bool ParseInteger(std::string_view text, Int& out) {
  out = 0;
  text = Trim(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // from_chars accepts a '-' itself, so without this test "+-5" would pass as -5 once the '+' is
    // removed.
    if (!text.empty() && text.front() == '-') return false;
  }
  if (text.empty()) return false;
  Int value = 0;
  const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // An out-of-range number sets error, while "12a" stops with ptr at the 'a'. Both are refused and
  // out stays 0.
  if (error != std::errc() || ptr != text.data() + text.size()) return false;
  out = value;
  return true;
}

// Decimal text: digits with an optional fraction (at least one digit in all), then an optional
// exponent. No hexadecimal, infinity or NaN.
bool IsDecimalText(std::string_view text) {
  // "1.5e3", "5." and ".5" pass; "." has no digit, "1e" has no exponent digits, and "1.5x" stops
  // short of the end.
  std::size_t i = 0;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponent = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++exponent;
    if (exponent == 0) return false;
  }
  return i == text.size();
}

template <typename Real>
bool ParseReal(std::string_view text, Real& out) {
  out = 0;
  text = Trim(text);
  std::string_view digits = text;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  // Checked on the unsigned text first, so "inf", "nan" and "0x10" never reach DecimalText.
  if (!IsDecimalText(digits)) return false;
  // from_chars takes no leading '+'.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return DecimalText::Read(text, out);
}

// The integral doubles whose record text is plain digits.
bool IsPlainIntegral(double value) {
  // NaN and the infinities fail the first comparison.
  return std::fabs(value) < 1e15 && std::trunc(value) == value;
}

template <typename Int>
bool FromWhole(std::int64_t whole, Int& out) {
  out = 0;
  // A whole of 3000000000 does not fit a 32-bit int, so it gives false and 0 rather than a wrapped
  // value.
  if (whole < std::numeric_limits<Int>::min() || whole > std::numeric_limits<Int>::max()) return false;
  out = static_cast<Int>(whole);
  return true;
}

// Plain numbers are read without building their text: an int or long, or an integral double
// below 10^15, whose text would be its digits. Everything else goes through the text.
bool WholeValue(const Record& record, std::int64_t& whole) {
  switch (record.Kind()) {
    case RecordKind::Int:
    case RecordKind::Long: whole = record.AsLong(); return true;
    case RecordKind::Float:
    case RecordKind::Double: {
      const double value = record.AsDouble();
      // A value with a fraction is left to the text route. Read as int, 2.0 gives 2 here, while
      // 2.5 goes on as text and ParseInteger rejects it at the '.'.
      if (!IsPlainIntegral(value)) return false;
      whole = static_cast<std::int64_t>(value);
      return true;
    }
    default: return false;
  }
}

template <typename Number>
bool ReadNumber(const Record& record, Number& out) {
  std::int64_t whole = 0;
  if (WholeValue(record, whole)) {
    if constexpr (std::is_integral_v<Number>) {
      return FromWhole(whole, out);
    } else {
      out = static_cast<Number>(whole);
      return true;
    }
  }
  if (record.IsText()) return DataCodeTool::TryParse(record.AsText(), out);
  return DataCodeTool::TryParse(record.ToText(), out);
}

}  // namespace

bool DataCodeTool::TryParse(std::string_view text, bool& out) {
  text = Trim(text);
  // out alone cannot tell "false" from a bad text, as both leave it false; the result does.
  out = EqualsIgnoringCase(text, "true");
  return out || EqualsIgnoringCase(text, "false");
}

bool DataCodeTool::TryParse(std::string_view text, int& out) { return ParseInteger(text, out); }
bool DataCodeTool::TryParse(std::string_view text, std::int64_t& out) { return ParseInteger(text, out); }
bool DataCodeTool::TryParse(std::string_view text, float& out) { return ParseReal(text, out); }
bool DataCodeTool::TryParse(std::string_view text, double& out) { return ParseReal(text, out); }

bool DataCodeTool::ReadAs(const Record& record, bool& out) {
  if (record.IsBool()) {
    out = record.AsBool();
    return true;
  }
  if (record.IsText()) return TryParse(record.AsText(), out);
  out = false;
  return false;  // no number, array or object has the text "True" or "False"
}

bool DataCodeTool::ReadAs(const Record& record, int& out) { return ReadNumber(record, out); }
bool DataCodeTool::ReadAs(const Record& record, std::int64_t& out) { return ReadNumber(record, out); }
bool DataCodeTool::ReadAs(const Record& record, float& out) { return ReadNumber(record, out); }
bool DataCodeTool::ReadAs(const Record& record, double& out) { return ReadNumber(record, out); }

bool DataCodeTool::ReadAs(const Record& record, std::string& out) {
  // Never fails: a value that is not text is given as its record text.
  out = record.IsText() ? record.AsText() : record.ToText();
  return true;
}

}  // namespace tess

#include "foundation/DecimalText.h"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace tess {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True when the value of a well-formed decimal text lies below 1 in magnitude, which is how an
// out-of-range result is told to be an underflow rather than an overflow.
bool BelowOne(std::string_view text) {
  std::size_t i = text.empty() || (text[0] != '-' && text[0] != '+') ? 0 : 1;
  std::int64_t magnitude = 0;
  bool seen = false;
  std::int64_t integral = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    if (seen) ++integral;
    if (!seen && text[i] != '0') seen = true;
  }
  if (seen) {
    magnitude = integral;
  } else if (i < text.size() && text[i] == '.') {
    std::int64_t zeros = 0;
    for (++i; i < text.size() && text[i] == '0'; ++i) ++zeros;
    magnitude = -zeros - 1;
  }
  if (seen && i < text.size() && text[i] == '.') ++i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    std::int64_t exponent = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      if (exponent < 1000000000) exponent = exponent * 10 + (text[i] - '0');
    }
    magnitude += negative ? -exponent : exponent;
  }
  return magnitude < 0;
}

template <typename Real>
bool ReadReal(std::string_view text, Real& out) {
  out = 0;
  if (text.empty()) return false;
  Real value = 0;
  const char* last = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), last, value);
  if (ptr != last) return false;
  if (error == std::errc::result_out_of_range) {
    if (!BelowOne(text)) return false;
    value = text[0] == '-' ? -Real(0) : Real(0);
  } else if (error != std::errc()) {
    return false;
  }
  out = value;
  return true;
}

}  // namespace

bool DecimalText::Read(std::string_view text, double& out) { return ReadReal(text, out); }
bool DecimalText::Read(std::string_view text, float& out) { return ReadReal(text, out); }

}  // namespace tess

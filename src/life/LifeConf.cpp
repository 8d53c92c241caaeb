/*
 * Fills numbered placeholders in a text, in one pass from left to right.
 */
#include "life/LifeConf.h"

namespace tess::data {

std::string LifeConf::Format(const std::string& fmt, std::initializer_list<std::string> args) {
  const std::vector<std::string> values(args);
  std::string out;
  out.reserve(fmt.size());
  for (std::size_t i = 0; i < fmt.size(); ++i) {
    if (fmt[i] == '{') {
      const auto close = fmt.find('}', i + 1);
      // Allows one to three characters between the braces; an empty pair or a longer number is
      // copied as plain text.
      if (close != std::string::npos && close > i + 1 && close - i <= 4) {
        std::size_t n = 0;
        bool digits = true;
        for (std::size_t j = i + 1; j < close; ++j) {
          if (fmt[j] < '0' || fmt[j] > '9') digits = false;
          n = n * 10 + static_cast<std::size_t>(fmt[j] - '0');
        }
        if (digits && n < values.size()) {
          out += values[n];
          // Jumps to the closing brace, so inserted text is not searched for placeholders.
          i = close;
          continue;
        }
      }
    }
    out += fmt[i];
  }
  return out;
}

}  // namespace tess::data

#pragma once
// JsonText: the JSON text form of a Record, the one form of every stored text and of every text
// exchanged with the servers.
//
//   Write(record)            -> the text, or nullopt when the tree cannot be written (nested
//                               deeper than kMaxDepth, as Parse would refuse it, or holding
//                               itself). Members are joined by ", ", a name and its value by ":",
//                               every UTF-16 unit outside 32..126 is a lower-case \u escape
//                               (a character outside the basic plane gives two), b t n f r and
//                               the quote and backslash have their short escapes, the slash is
//                               written as it is. NaN and infinities are written as null.
//   Write(record, out)       appends to out; false (and out unchanged) when it cannot be written.
//   Parse(text)              -> the first value of the text, or nullopt when the text is empty or
//                               malformed. Tolerant: commas between members and elements may be
//                               missing or doubled, literals are lower case, an unknown escape is
//                               dropped with its character, a later duplicate name replaces the
//                               earlier value, whatever follows the first value is ignored.
//                               Numbers are read as Double (a magnitude beyond a double's
//                               range makes the text unreadable; one too small reads as 0).
//                               A byte that is no UTF-8 reads as U+FFFD. Safe for any input:
//                               no recursion; nesting deeper than kMaxDepth gives nullopt.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Record.h"

namespace tess {

class JsonText {
 public:
  static constexpr std::size_t kMaxDepth = 512;

  static std::optional<Record> Parse(std::string_view text);
  static std::optional<std::string> Write(const Record& record);
  static bool Write(const Record& record, std::string& out);
};

}  // namespace tess

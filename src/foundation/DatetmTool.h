#pragma once
// Date helpers.

#include <cstdint>

namespace tess {

class DatetmTool {
 public:
  // Whole seconds since 1970-01-01 00:00:00 UTC, rounded to the nearest second.
  static std::int64_t TimeStamp();
  // The hours part of the local zone's current offset from UTC (+5:30 gives 5, -3:30 gives -3).
  static int GetZone();
};

}  // namespace tess

// Any text reads either as no value or as a value whose written text reads back and writes the
// same text again; nothing crashes, leaks or overflows on the way. (The first read may differ
// from the second: raw bytes that are no UTF-8 are written as U+FFFD.)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "foundation/JsonText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto value = tess::JsonText::Parse(text);
  if (!value) return 0;
  const auto written = tess::JsonText::Write(*value);
  if (!written) std::abort();
  const auto again = tess::JsonText::Parse(*written);
  if (!again || tess::JsonText::Write(*again) != written) std::abort();
  (void)value->ToText();
  return 0;
}

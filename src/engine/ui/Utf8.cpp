/*
 * Reads UTF-8 text one code point at a time, with the position kept by the caller.
 */
#include "engine/ui/Utf8.h"

namespace engine::ui {

// Needs pos < text.size(). Bad input advances one byte only, so decoding resumes at the next byte.
// E2 82 AC gives 2, then 0x82, then 0x20AC.
char32_t NextCodepoint(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  int extra = 0;
  char32_t code = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    code = lead & 0x07;
  } else {
    ++pos;
    return 0xFFFD;
  }
  if (pos + extra >= text.size()) {
    ++pos;
    return 0xFFFD;
  }
  for (int i = 1; i <= extra; ++i) {
    const auto c = static_cast<unsigned char>(text[pos + i]);
    if ((c & 0xC0) != 0x80) {
      ++pos;
      return 0xFFFD;
    }
    code = (code << 6) | (c & 0x3F);
  }
  pos += extra + 1;
  return code;
}

}  // namespace engine::ui

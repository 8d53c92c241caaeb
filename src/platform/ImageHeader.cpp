/*
 * Recognises a picture format by its leading bytes and reads the width and height at the place
 * that format keeps them. Size picks the parser; each parser checks the length before using the
 * unchecked byte readers and passes its numbers through Make, which turns unusable sizes into
 * nullopt.
 */
#include "platform/ImageHeader.h"

#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {

// Going through unsigned char keeps 0xff at 255; a signed char would widen to 0xffffffff and spoil
// the shifts. The index is not checked here.
std::uint32_t Byte(std::string_view b, std::size_t at) { return static_cast<unsigned char>(b[at]); }
std::uint32_t Big16(std::string_view b, std::size_t at) { return Byte(b, at) << 8 | Byte(b, at + 1); }
std::uint32_t Big32(std::string_view b, std::size_t at) { return Big16(b, at) << 16 | Big16(b, at + 2); }
std::uint32_t Little16(std::string_view b, std::size_t at) { return Byte(b, at) | Byte(b, at + 1) << 8; }
std::uint32_t Little24(std::string_view b, std::size_t at) { return Little16(b, at) | Byte(b, at + 2) << 16; }
std::uint32_t Little32(std::string_view b, std::size_t at) { return Little16(b, at) | Little16(b, at + 2) << 16; }

std::optional<PixelSize> Make(std::uint64_t width, std::uint64_t height) {
  // Takes 64-bit values so that oversized ones are refused here before the cast to int could make
  // them negative.
  if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff) return std::nullopt;
  return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PixelSize> Png(std::string_view b) {
  // The signature, then the IHDR chunk: length, type, width, height.
  if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
  return Make(Big32(b, 16), Big32(b, 20));
}

std::optional<PixelSize> Jpeg(std::string_view b) {
  // Walk the segments up to the first start-of-frame marker.
  std::size_t at = 2;
  // Four bytes are needed for a marker and its length field.
  while (at + 4 <= b.size()) {
    if (Byte(b, at) != 0xff) return std::nullopt;
    const std::uint32_t marker = Byte(b, at + 1);
    if (marker == 0xff) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xd8 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {  // no length
      at += 2;
      continue;
    }
    const std::uint32_t length = Big16(b, at + 2);
    // c4, c8 and cc lie within the frame range but do not start a frame, so they are skipped like
    // other segments.
    const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frame) {
      if (at + 9 > b.size()) return std::nullopt;
      // A frame header stores the height before the width.
      return Make(Big16(b, at + 7), Big16(b, at + 5));
    }
    // The length counts its own two bytes but not the marker: a length of 16 moves on by 18. Below
    // 2 it would be malformed.
    if (length < 2) return std::nullopt;
    at += 2 + length;
  }
  return std::nullopt;
}

std::optional<PixelSize> Bmp(std::string_view b) {
  if (b.size() < 26) return std::nullopt;
  if (Little32(b, 14) == 12) return Make(Little16(b, 18), Little16(b, 20));  // the old core header
  // A negative height means the rows run top down.
  const auto height = static_cast<std::int32_t>(Little32(b, 22));
  // The absolute value is taken in 64 bits, so the lowest 32-bit height becomes 2147483648 and
  // Make refuses it.
  return Make(Little32(b, 18), static_cast<std::uint64_t>(std::llabs(height)));
}

std::optional<PixelSize> Webp(std::string_view b) {
  if (b.size() < 30) return std::nullopt;
  const std::string_view chunk = b.substr(12, 4);
  // This header stores each side less one in 24 bits, so a stored 799 means 800.
  if (chunk == "VP8X") return Make(Little24(b, 24) + 1, Little24(b, 27) + 1);
  // The low 14 bits hold the size; the upper two are a scaling hint.
  if (chunk == "VP8 ") return Make(Little16(b, 26) & 0x3fff, Little16(b, 28) & 0x3fff);
  if (chunk == "VP8L") {
    // Both sides are packed less one into 14 bits each, after a signature byte at offset 20.
    const std::uint32_t bits = Little32(b, 21);
    return Make((bits & 0x3fff) + 1, ((bits >> 14) & 0x3fff) + 1);
  }
  return std::nullopt;
}

}  // namespace

std::optional<PixelSize> ImageHeader::Size(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return Png(bytes);
  if (bytes.starts_with("\xff\xd8")) return Jpeg(bytes);
  if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) {
    if (bytes.size() < 10) return std::nullopt;
    return Make(Little16(bytes, 6), Little16(bytes, 8));
  }
  if (bytes.starts_with("BM")) return Bmp(bytes);
  if (bytes.starts_with("RIFF") && bytes.size() >= 12 && bytes.substr(8, 4) == "WEBP") return Webp(bytes);
  return std::nullopt;
}

}  // namespace platform

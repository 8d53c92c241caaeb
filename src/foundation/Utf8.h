#pragma once
// Utf8: the UTF-8 steps of the JSON text rules. Texts are UTF-8 in memory; the text form counts
// UTF-16 units. A lone surrogate is kept in its three-byte form, so it survives a round trip.

#include <cstddef>
#include <cstdint>
#include <string>

namespace tess {

class Utf8 {
 public:
  static constexpr std::uint32_t kReplacement = 0xFFFD;

  // Decodes the sequence at p (whose lead byte is 0x80 or more) before end; a malformed byte
  // gives kReplacement and a length of 1.
  static std::uint32_t Decode(const char* p, const char* end, std::size_t& length) {
    const auto byte = [p](std::size_t k) { return static_cast<unsigned char>(p[k]); };
    const unsigned char lead = byte(0);
    const std::size_t left = static_cast<std::size_t>(end - p);
    length = 1;
    if (lead >= 0xE0 && lead <= 0xEF) {
      if (left >= 3 && IsContinuation(byte(1)) && IsContinuation(byte(2))) {
        const std::uint32_t code = ((lead & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
        if (code >= 0x800) {
          length = 3;
          return code;
        }
      }
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      if (left >= 2 && IsContinuation(byte(1))) {
        length = 2;
        return ((lead & 0x1Fu) << 6) | (byte(1) & 0x3Fu);
      }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      if (left >= 4 && IsContinuation(byte(1)) && IsContinuation(byte(2)) && IsContinuation(byte(3))) {
        const std::uint32_t code = ((lead & 0x07u) << 18) | ((byte(1) & 0x3Fu) << 12) |
                                   ((byte(2) & 0x3Fu) << 6) | (byte(3) & 0x3Fu);
        if (code >= 0x10000 && code <= 0x10FFFF) {
          length = 4;
          return code;
        }
      }
    }
    return kReplacement;
  }

  // Writes a code point (or lone surrogate) to out, which has room for 4 bytes; gives the length.
  static std::size_t Encode(char* out, std::uint32_t code) {
    if (code < 0x80) {
      out[0] = static_cast<char>(code);
      return 1;
    }
    if (code < 0x800) {
      out[0] = static_cast<char>(0xC0 | (code >> 6));
      out[1] = static_cast<char>(0x80 | (code & 0x3F));
      return 2;
    }
    if (code < 0x10000) {
      out[0] = static_cast<char>(0xE0 | (code >> 12));
      out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out[2] = static_cast<char>(0x80 | (code & 0x3F));
      return 3;
    }
    out[0] = static_cast<char>(0xF0 | (code >> 18));
    out[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (code & 0x3F));
    return 4;
  }

  static void Append(std::string& out, std::uint32_t code) {
    char bytes[4];
    out.append(bytes, Encode(bytes, code));
  }

 private:
  static bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
};

}  // namespace tess

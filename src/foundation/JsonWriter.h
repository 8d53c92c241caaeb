#pragma once
// JsonWriter: the writer behind JsonText::Write (see there for the rules). Iterative, so no
// depth costs stack; a tree nested deeper than max_depth (the reader's limit) is refused, which
// also ends a tree that holds itself.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Record.h"

namespace tess {

class JsonWriter {
 public:
  JsonWriter(std::string& out, std::size_t max_depth);
  ~JsonWriter() { Flush(); }
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  // Appends the text of record; false when the tree is nested deeper than max_depth (out then
  // holds a part).
  bool Write(const Record& record);

 private:
  struct Frame {
    const RecordArray* array;
    const RecordObject* object;
    std::size_t next;
  };
  static constexpr std::size_t kBufferSize = 4096;
  static constexpr std::size_t kShortText = 64;

  bool Open(const Record& record);
  void PutText(std::string_view text);
  // A member's name with its colon, after the separator unless it is the first.
  void PutName(std::string_view name, bool first);
  // Copies the plain bytes that start text to `to` (room for all of it); gives their count.
  static std::size_t CopyPlain(std::string_view text, char* to);
  // The text's characters, escaped, without the quotes.
  void PutEscaped(std::string_view text);
  void PutScalar(const Record& record);
  void PutUnit(std::uint32_t unit) {
    static constexpr char kHex[] = "0123456789abcdef";
    char* p = Room(6);
    p[0] = '\\';
    p[1] = 'u';
    p[2] = kHex[(unit >> 12) & 0xF];
    p[3] = kHex[(unit >> 8) & 0xF];
    p[4] = kHex[(unit >> 4) & 0xF];
    p[5] = kHex[unit & 0xF];
    used_ += 6;
  }

  void Flush() {
    out_.append(buffer_.data(), used_);
    used_ = 0;
  }
  // Room for n more bytes (n at most kBufferSize).
  char* Room(std::size_t n) {
    if (kBufferSize - used_ < n) Flush();
    return buffer_.data() + used_;
  }
  void Put(char c) {
    *Room(1) = c;
    ++used_;
  }
  void Put(const char* data, std::size_t size) {
    if (size > kBufferSize - used_) {
      PutLarge(data, size);
      return;
    }
    char* to = buffer_.data() + used_;
    if (size <= 16) {
      for (std::size_t i = 0; i < size; ++i) to[i] = data[i];  // short runs skip the call
    } else {
      std::memcpy(to, data, size);
    }
    used_ += size;
  }
  template <std::size_t N>
  void Put(const char (&literal)[N]) {
    std::memcpy(Room(N - 1), literal, N - 1);
    used_ += N - 1;
  }
  void PutLarge(const char* data, std::size_t size);

  std::string& out_;
  const std::size_t max_depth_;
  std::vector<Frame> frames_;
  std::array<char, kBufferSize> buffer_;
  std::size_t used_ = 0;
};

}  // namespace tess

#pragma once
// JsonReader: the tolerant, iterative reader behind JsonText::Parse (see there for the rules).
// Open containers live on its own stacks, never on the call stack.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Record.h"

namespace tess {

class JsonReader {
 public:
  explicit JsonReader(std::string_view text, std::size_t max_depth);

  // The first value of the text, or nullopt when it is empty, malformed or nested too deep.
  std::optional<Record> Run();

 private:
  struct Frame {
    bool object = false;
    std::uint8_t place = 0;  // of the size guess for this container
    std::vector<Record> items;                 // an array's elements so far
    std::vector<RecordObject::Member> members;  // an object's members so far
  };

  void SkipSpace();
  void SkipSpaceAndCommas();
  bool ReadScalar(Record& out);
  // Reads a text at p_ (its opening quote); make(plain start) gives the string that the rest
  // is appended to.
  template <typename Make>
  bool ReadText(Make&& make);
  bool ReadEscapes(std::string& out);
  bool ReadUnits(std::string& out);
  bool ReadNumber(Record& out);
  bool ReadLiteral(std::string_view word);
  bool Open(bool object);
  Record Close();
  Record& Slot();

  const char* const end_;
  const char* p_;
  const std::size_t max_depth_;
  std::vector<Frame> frames_;
  std::size_t depth_ = 0;             // open containers: frames_[0, depth_)
  // The size of the last container closed at a place (its depth and member name, hashed): the
  // rows of a table and the same member of sibling rows tend to be alike.
  std::array<std::uint32_t, 256> sizes_{};
  Record top_;
};

}  // namespace tess

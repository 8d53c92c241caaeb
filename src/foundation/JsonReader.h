#pragma once
// JsonReader: the tolerant, iterative reader behind JsonText::Parse (see there for the rules).
// Open containers live on its own stacks, never on the call stack.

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
  std::vector<std::size_t> sizes_;    // per depth, the size of the last container closed there
  Record top_;
};

}  // namespace tess

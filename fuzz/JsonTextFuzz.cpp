// Any text reads either as no value or as a value whose written text reads back and writes the
// same text again; the typed readers take whatever it holds. Nothing may crash, leak or overflow
// on the way. (The first read may differ from the second: raw bytes that are no UTF-8 are
// written as U+FFFD.)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/DataCodeTool.h"
#include "foundation/DataParseTool.h"
#include "foundation/JsonText.h"

namespace {

void ReadTyped(const tess::Record& value) {
  std::vector<int> ints;
  std::vector<double> reals;
  std::vector<std::string> texts;
  tess::DataCodeTool::Decode(value, ints);
  tess::DataCodeTool::Decode(value, reals);
  tess::DataCodeTool::Decode(value, texts);
  tsl::ordered_map<int, float> by_int;
  tsl::ordered_map<std::string, std::string> by_text;
  tess::DataCodeTool::Decode(value, by_int);
  tess::DataCodeTool::Decode(value, by_text);
  const tess::RecordObject* object = value.Object();
  if (object == nullptr) return;
  for (const auto& member : *object) {
    bool flag = false;
    int whole = 0;
    std::int64_t wide = 0;
    float single = 0;
    std::string text;
    tess::DataParseTool::Parse(value, member.first, flag, true);
    tess::DataParseTool::Parse(value, member.first, whole, 7);
    tess::DataParseTool::Parse(value, member.first, wide, 7);
    tess::DataParseTool::Parse(value, member.first, single, 7.0f);
    tess::DataParseTool::Parse(value, member.first, text, "");
    tess::DataParseTool::Parse(value, member.first, &ints);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto value = tess::JsonText::Parse(text);
  if (!value) return 0;
  const auto written = tess::JsonText::Write(*value);
  if (!written) std::abort();
  const auto again = tess::JsonText::Parse(*written);
  if (!again || tess::JsonText::Write(*again) != written) std::abort();
  ReadTyped(*value);
  return 0;
}

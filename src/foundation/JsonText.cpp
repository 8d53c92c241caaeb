/*
 * Gives each call its own reader or writer, both bound by the same nesting limit.
 */
#include "foundation/JsonText.h"

#include "foundation/JsonReader.h"
#include "foundation/JsonWriter.h"

namespace tess {

std::optional<Record> JsonText::Parse(std::string_view text) { return JsonReader(text, kMaxDepth).Run(); }

bool JsonText::Write(const Record& record, std::string& out) {
  const std::size_t mark = out.size();
  bool written = false;
  {
    // The writer's destructor flushes its buffer into out, so this scope must end before out is
    // cut back or returned.
    JsonWriter writer(out, kMaxDepth);
    written = writer.Write(record);
  }
  if (!written) out.resize(mark);
  return written;
}

std::optional<std::string> JsonText::Write(const Record& record) {
  std::string out;
  if (!Write(record, out)) return std::nullopt;
  return out;
}

}  // namespace tess

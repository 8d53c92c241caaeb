/*
 * Copies the format from left to right in one pass, swapping valid placeholders for their
 * arguments. Inserted text is not scanned again, so braces inside an argument stay as they are.
 */
#include "foundation/PlaceholderText.h"

namespace tess {

std::string PlaceholderText::Fill(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size());
  std::size_t i = 0;
  while (i < format.size()) {
    const std::size_t open = format.find('{', i);
    if (open == std::string_view::npos) break;
    out.append(format.substr(i, open - i));
    const std::size_t close = format.find('}', open + 1);
    std::size_t index = 0;
    const char* first = format.data() + open + 1;
    const char* last = close == std::string_view::npos ? first : format.data() + close;
    const auto parsed = std::from_chars(first, last, index);
    // The number must fill the braces, so "{1x}" is refused. After a refusal only the brace is
    // consumed: "{{0}" gives "{" and then argument 0.
    if (close != std::string_view::npos && last > first && parsed.ptr == last &&
        parsed.ec == std::errc{} && index < args.size()) {
      out.append(args[index]);
      i = close + 1;
    } else {
      out.push_back('{');
      i = open + 1;
    }
  }
  if (i < format.size()) out.append(format.substr(i));
  return out;
}

}  // namespace tess

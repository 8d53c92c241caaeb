/*
 * Turns tagged text into a flat list of characters, each carrying its own size, weight and colour.
 * The parser keeps a stack of styles whose top applies to the next character, and a parallel list
 * of open tag names. An opening tag pushes onto both and a matching end tag pops both, so the
 * style stack stays one entry longer and its base style is never removed.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <string>

#include "engine/ui/Utf8.h"

namespace engine::ui {

namespace {

struct Style {
  int size;
  bool bold;
  Color color;
};

std::optional<Color> NamedColor(std::string_view name) {
  struct Named {
    std::string_view name;
    Color color;
  };
  static const Named kNames[] = {
      {"black", {0, 0, 0, 1}},       {"white", {1, 1, 1, 1}},     {"red", {1, 0, 0, 1}},
      {"green", {0, 0.5f, 0, 1}},    {"blue", {0, 0, 1, 1}},      {"yellow", {1, 0.92f, 0.016f, 1}},
      {"orange", {1, 0.647f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
  };
  for (const Named& n : kNames) {
    if (n.name == name) return n.color;
  }
  return ParseColor(name);
}

// Applies the tag in body (the text between < and >) and returns true, or false when it is not one
// of ours, so it shows as text.
bool ApplyTag(std::string_view body, std::vector<Style>& stack, std::vector<std::string>& open) {
  if (body.empty()) return false;
  if (body.front() == '/') {
    const std::string_view name = body.substr(1);
    // Only the innermost open tag can be closed: in <b><size=20></b> the </b> shows as text.
    if (open.empty() || open.back() != name) return false;
    open.pop_back();
    stack.pop_back();
    return true;
  }
  // Starting from the current style lets nested tags combine, such as bold inside a colour.
  Style next = stack.back();
  std::string name;
  if (body == "b") {
    next.bold = true;
    name = "b";
  } else if (body.starts_with("color=")) {
    std::string_view value = body.substr(6);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    const auto c = NamedColor(value);
    if (!c) return false;
    next.color = *c;
    name = "color";
  } else if (body.starts_with("size=")) {
    const std::string_view value = body.substr(5);
    int size = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value must be a number from 1 to 400, so "30px", "0" and "401" are refused.
    if (ec != std::errc() || end != value.data() + value.size() || size <= 0 || size > 400) {
      return false;
    }
    next.size = size;
    name = "size";
  } else {
    return false;
  }
  stack.push_back(next);
  open.push_back(name);
  return true;
}

}  // namespace

std::vector<StyledChar> ParseRichText(std::string_view text, int size, bool bold, Color color,
                                      bool rich) {
  std::vector<StyledChar> out;
  // The byte count is an upper bound, as a character takes at least one byte.
  out.reserve(text.size());
  std::vector<Style> stack{{size, bold, color}};
  std::vector<std::string> open;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (rich && text[pos] == '<') {
      const std::size_t close = text.find('>', pos + 1);
      if (close != std::string_view::npos &&
          ApplyTag(text.substr(pos + 1, close - pos - 1), stack, open)) {
        pos = close + 1;
        continue;
      }
    }
    // Also reached by a refused tag: its '<' is output alone and parsing goes on right behind it.
    const char32_t code = NextCodepoint(text, pos);
    const Style& s = stack.back();
    out.push_back({code, s.size, s.bold, s.color});
  }
  return out;
}

}  // namespace engine::ui

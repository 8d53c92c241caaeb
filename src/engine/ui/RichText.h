#pragma once
// The rich-text tags the game's texts use: <color=#RRGGBB[AA]> or a colour name, <b>, <size=N>,
// each closed by its end tag. Anything else that looks like a tag is shown as text.

#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace engine::ui {

struct StyledChar {
  char32_t code = 0;
  int size = 30;
  bool bold = false;
  Color color;
};

std::vector<StyledChar> ParseRichText(std::string_view text, int size, bool bold, Color color,
                                      bool rich = true);

}  // namespace engine::ui

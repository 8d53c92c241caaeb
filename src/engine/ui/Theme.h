#pragma once
// The game's look as named styles, so every screen looks the same: a layout writes
// "style": "body" on a text or "style": "button_primary" on an image, then may override fields.

#include <string_view>

#include "engine/Color.h"

namespace engine::ui {

class Image;
class Text;

class Theme {
 public:
  static constexpr Color Paper{0.953f, 0.914f, 0.824f, 1};      // #F3E9D2
  static constexpr Color PaperDark{0.894f, 0.827f, 0.682f, 1};  // #E4D3AE
  static constexpr Color Ink{0.169f, 0.129f, 0.094f, 1};        // #2B2118
  static constexpr Color InkSoft{0.420f, 0.353f, 0.282f, 1};    // #6B5A48
  static constexpr Color Cinnabar{0.647f, 0.208f, 0.165f, 1};   // #A5352A
  static constexpr Color Jade{0.247f, 0.478f, 0.369f, 1};       // #3F7A5E
  static constexpr Color Gold{0.722f, 0.537f, 0.231f, 1};       // #B8893B
  static constexpr Color Shadow{0, 0, 0, 0.4f};                  // #00000066

  // Text styles: title, popup_title, body, secondary, small, button, button_secondary, toast.
  static bool ApplyText(std::string_view style, Text& text);
  // Image styles: frame, panel, row, tab, toast, button_primary, button_secondary, dimmer, paper.
  static bool ApplyImage(std::string_view style, Image& image);
};

}  // namespace engine::ui

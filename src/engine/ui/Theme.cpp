/*
 * Maps style names to fixed settings and applies them through the setters of Text and Image. Both
 * methods compare names exactly and return false for an unknown one, leaving the element as it
 * was. Nothing remembers the style afterwards, so later setter calls override single values.
 */
#include "engine/ui/Theme.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {
struct TextStyleEntry {
  std::string_view name;
  int size;
  Color color;
  bool bold;
  Text::Anchor anchor;
};

// Shared by all text styles: a font line height of 40 takes 50.
constexpr float kLineSpacing = 1.25f;
}  // namespace

bool Theme::ApplyText(std::string_view style, Text& text) {
  static const TextStyleEntry kStyles[] = {
      {"title", 40, Ink, true, Text::Anchor::MiddleCenter},
      {"popup_title", 40, Cinnabar, true, Text::Anchor::MiddleCenter},
      {"body", 30, Ink, false, Text::Anchor::UpperLeft},
      {"secondary", 24, InkSoft, false, Text::Anchor::UpperLeft},
      {"small", 20, InkSoft, false, Text::Anchor::UpperLeft},
      {"button", 30, Paper, false, Text::Anchor::MiddleCenter},
      {"button_secondary", 30, Ink, false, Text::Anchor::MiddleCenter},
      {"toast", 26, Paper, false, Text::Anchor::MiddleCenter},
  };
  for (const auto& s : kStyles) {
    // The table is searched in order, so a second entry of the same name would never be reached.
    if (s.name != style) continue;
    text.SetFontSize(s.size);
    text.SetColor(s.color);
    text.SetBold(s.bold);
    text.SetAlignment(s.anchor);
    text.SetLineSpacing(kLineSpacing);
    return true;
  }
  return false;
}

bool Theme::ApplyImage(std::string_view style, Image& image) {
  // Plain coloured areas: the sprite path is cleared and the colour does the work. The image type
  // stays as it was.
  if (style == "dimmer" || style == "paper") {
    image.SetSprite(std::string_view{});
    image.SetColor(style == "dimmer" ? Shadow : Paper);
    return true;
  }
  static constexpr std::string_view kSliced[] = {"frame", "panel", "row", "tab", "toast",
                                                 "button_primary", "button_secondary"};
  for (std::string_view name : kSliced) {
    if (name != style) continue;
    // The style name is also the picture name: "tab" loads "Sprite/tab". A new name in the list
    // needs a picture to match.
    image.SetSprite("Sprite/" + std::string(name));
    image.SetType(Image::Type::Sliced);
    // Replaces a tint left by an earlier style, such as the colour of "dimmer".
    image.SetColor(Color{});
    return true;
  }
  return false;
}

}  // namespace engine::ui

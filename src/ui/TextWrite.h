#pragma once
// The typewriter: a text written out one character at a time, WriteInter seconds apart; the
// strip hides and the caller's action runs when the last character is shown.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace tess {

class TextWrite : public engine::Component {
 public:
  float WriteInter = 0.1f;  // seconds between two characters

  void Show(const std::string& text, std::function<void()> call);
  const std::string& Written() const { return show_string; }

  static void Fields(engine::FieldList<TextWrite>& f);

 protected:
  void Awake() override;

 private:
  void WriteStep();

  engine::Ref<engine::ui::Text> show_text;
  int show_index = 0;
  std::string show_string;
  std::vector<std::string> show_chars;  // one code point each, so no character is cut in two
  std::function<void()> show_call;
};

}  // namespace tess

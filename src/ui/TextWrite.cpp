#include "ui/TextWrite.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Utf8.h"
#include "ui/BehaviorTool.h"

namespace tess {

ENGINE_COMPONENT(TextWrite);

namespace {
constexpr const char* kWriteStep = "WriteStep";
}

void TextWrite::Fields(engine::FieldList<TextWrite>& f) { f.Add("WriteInter", &TextWrite::WriteInter); }

void TextWrite::Awake() {
  show_text = BehaviorTool::ChildText(gameObject(), "Text");
}

void TextWrite::Show(const std::string& text, std::function<void()> call) {
  gameObject().SetActive(true);
  // A text still being written gives way: one writer at a time.
  CancelInvoke(kWriteStep);
  if (show_text) show_text->SetText("");
  show_index = 0;
  show_string.clear();
  show_chars.clear();
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t begin = pos;
    engine::ui::NextCodepoint(text, pos);
    show_chars.push_back(text.substr(begin, pos - begin));
  }
  show_call = std::move(call);
  WriteStep();
}

void TextWrite::WriteStep() {
  if (show_index >= static_cast<int>(show_chars.size())) {
    const auto call = std::move(show_call);
    show_call = nullptr;
    // Hidden first, so an action that writes again is not hidden with it.
    gameObject().SetActive(false);
    if (call) call();
    return;
  }
  Invoke(kWriteStep, WriteInter, [this] { WriteStep(); });
  show_string += show_chars[static_cast<std::size_t>(show_index)];
  if (show_text) show_text->SetText(show_string);
  ++show_index;
}

}  // namespace tess

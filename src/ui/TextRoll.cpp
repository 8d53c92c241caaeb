/*
 * Show queues a text and starts the cycle if the object is inactive; an active object means that a
 * cycle is already running. ShowNext slides a text in, a delayed call to RollOut slides it out,
 * and the end of that slide calls ShowNext again until the queue is empty.
 */
#include "ui/TextRoll.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/Utf8.h"
#include "ui/BehaviorTool.h"

namespace tess {

ENGINE_COMPONENT(TextRoll);

namespace {
// Code points from 0x10000 up take two UTF-16 units, so "a" counts 1 and U+1F600 counts 2.
// NextCodepoint moves pos forward, which ends the loop.
int Utf16Length(std::string_view text) {
  int units = 0;
  for (std::size_t pos = 0; pos < text.size();) units += engine::ui::NextCodepoint(text, pos) >= 0x10000 ? 2 : 1;
  return units;
}
}  // namespace

void TextRoll::Fields(engine::FieldList<TextRoll>& f) {
  f.Add("RollDist", &TextRoll::RollDist);
  f.Add("RollTime", &TextRoll::RollTime);
  f.Add("StopTime", &TextRoll::StopTime);
}

void TextRoll::Awake() {
  show_text = BehaviorTool::ChildText(gameObject(), "Text");
}

void TextRoll::Show(const std::string& text) {
  show_queue.push_back(text);
  if (!gameObject().activeSelf()) ShowNext();
}

// With StopTime 3, a text of 15 units holds 3 + 0.4 * 5 = 5 s, and one of 10 or fewer holds 3 s.
float TextRoll::HoldTime(const std::string& text) const {
  const int beyond = Utf16Length(text) - 10;
  return StopTime + 0.4f * static_cast<float>(beyond > 0 ? beyond : 0);
}

void TextRoll::ShowNext() {
  if (show_queue.empty()) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  const std::string text = std::move(show_queue.front());
  show_queue.pop_front();
  if (!show_text) return;
  show_text->SetText(text);
  engine::GameObject& strip = show_text->gameObject();
  const engine::Vec2 at = strip.transform().localPosition();
  strip.transform().SetLocalPosition({RollDist, at.y});
  const float hold = HoldTime(text);
  // The callback keeps a Ref, so nothing is called on a component destroyed during the slide.
  engine::ui::Tweens::MoveX(strip, 0, RollTime).OnComplete([self = engine::Ref<TextRoll>(this), hold] {
    if (self) self->Invoke("RollOut", hold, [roll = self.Get()] { roll->RollOut(); });
  });
}

void TextRoll::RollOut() {
  if (!show_text) return;
  engine::ui::Tweens::MoveX(show_text->gameObject(), -RollDist, RollTime).OnComplete([self = engine::Ref<TextRoll>(this)] {
    if (self) self->ShowNext();
  });
}

}  // namespace tess

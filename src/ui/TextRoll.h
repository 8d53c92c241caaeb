#pragma once
// The marquee: queued texts slide in from the right, hold, and slide out to the left, one after
// another; the strip hides when the queue is empty.

#include <deque>
#include <string>

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace tess {

class TextRoll : public engine::Component {
 public:
  float RollDist = 1200;  // local X a text starts from and leaves to (negated)
  float RollTime = 1;     // seconds of one slide
  float StopTime = 3;     // seconds a short text holds

  void Show(const std::string& text);
  // How long a text holds: StopTime plus 0.4 s for each UTF-16 unit beyond 10.
  float HoldTime(const std::string& text) const;
  std::size_t Queued() const { return show_queue.size(); }

  static void Fields(engine::FieldList<TextRoll>& f);

 protected:
  void Awake() override;

 private:
  void ShowNext();
  void RollOut();

  engine::Ref<engine::ui::Text> show_text;
  std::deque<std::string> show_queue;
};

}  // namespace tess

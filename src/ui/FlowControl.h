#pragma once
// The story panel: the popup's builder, but its content is a list of lines revealed one after
// another, ShowInter seconds apart; its buttons come into reach only after the last line.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "ui/DialogControl.h"

namespace tess {

class FlowControl : public DialogBuilder<FlowControl> {
 public:
  float ShowInter = 0.5f;  // seconds between two lines

  FlowControl& AddContent(std::string_view info);
  FlowControl& AddContent(const std::vector<std::string>& infos);
  // Starts the reveal: the first line at once, the buttons ShowInter after the last line.
  FlowControl& StartShow();
  std::size_t PendingLines() const { return _show_queue.size(); }

  static void Fields(engine::FieldList<FlowControl>& f);

 protected:
  void OnOpen() override;
  void OnHide() override;

 private:
  void ShowAnimal();

  std::deque<std::string> _show_queue;
};

}  // namespace tess

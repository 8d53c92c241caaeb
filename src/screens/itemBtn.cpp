/*
 * Keeps a button's listeners under tokens and calls them with the button itself, so that one
 * handler can read the value of whichever button was pressed.
 */
#include "screens/itemBtn.h"

#include <string>
#include <utility>

#include "engine/ComponentRegistry.h"
#include "engine/ui/Actions.h"

namespace tess {

ENGINE_COMPONENT(itemBtn);
ENGINE_ACTION(itemBtn, btnClick);

int itemBtn::Listeners::Add(ClickEvents call) {
  calls.emplace_back(next, std::move(call));
  // Tokens only count up, and Clear does not reset them, so an old token cannot remove a newer
  // listener.
  return next++;
}

void itemBtn::Listeners::Remove(int token) {
  std::erase_if(calls, [token](const auto& entry) { return entry.first == token; });
}

void itemBtn::btnClick() {
  // A listener may replace the listeners (a redraw of the rows).
  const auto calls = clickEvents.calls;
  // Calling an empty std::function would throw, hence the check.
  for (const auto& [token, call] : calls) {
    if (call) call(*this);
  }
}

// Replaces all listeners and the value; an empty call leaves the button without a listener.
void itemBtn::InitBtn(ClickEvents call, std::any data) {
  clickEvents.Clear();
  if (call) clickEvents.Add(std::move(call));
  nData = std::move(data);
}

}  // namespace tess

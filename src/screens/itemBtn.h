#pragma once
// A button that carries a value and hands itself to its listeners when pressed: the ranking's
// birth tabs carry a birth id, its rows the ranked life.

#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldList.h"

namespace tess {

class itemBtn : public engine::Component {
 public:
  using ClickEvents = std::function<void(itemBtn&)>;

  // Listeners by token, called in the order they were added.
  struct Listeners {
    int Add(ClickEvents call);
    void Remove(int token);
    void Clear() { calls.clear(); }
    bool Empty() const { return calls.empty(); }
    std::vector<std::pair<int, ClickEvents>> calls;
    int next = 1;
  };

  Listeners clickEvents;
  std::any nData = std::string();

  // Bound to the button's click in the layout.
  void btnClick();
  void InitBtn(ClickEvents call, std::any data);

  static void Fields(engine::FieldList<itemBtn>&) {}
};

}  // namespace tess

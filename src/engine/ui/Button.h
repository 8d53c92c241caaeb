#pragma once
// A button: click listeners (added and removed by code, or bound in the layout by method name),
// and a double-click event for the second of two quick clicks.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;
  UiEvent<> onDoubleClick;

  // Runs the click as the player's press would; an action that throws is logged.
  void Press();
  void OnPointerClick(PointerEventData& e) override;
  static void Fields(FieldList<Button>& f);
};

// Reads a UiEvent's layout bindings; shared by the widgets' Fields.
template <class T, class E>
void AddEventField(FieldList<T>& f, std::string name, E T::*member) {
  f.AddReader(
      std::move(name),
      [member](T& c, const LayoutValue& v, BindContext& ctx) {
        return Actions::Read(v, ctx, (c.*member).bindings);
      },
      [member](const T& src, T& dst, const CloneMap& map) {
        (dst.*member).bindings = Actions::Clone((src.*member).bindings, map);
      });
}

}  // namespace engine::ui

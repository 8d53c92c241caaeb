#pragma once
// The figures the master has met, in three tabs: men, women and the master's followers. A man or a
// woman opens a popup of the operations the master may perform with them: talk, win over, marry.

#include <memory>
#include <string>

#include "config/ConfField.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/FormControl.h"

namespace tess {

struct FigureItem;
struct FigureOprt;
class ListControl;
class PopupControl;

class FigureControl : public FormControl {
 public:
  engine::Ref<engine::ui::Text> TitleText;
  engine::Ref<engine::ui::Text> MaleText;
  engine::Ref<engine::ui::Text> FemaleText;
  engine::Ref<engine::ui::Text> LowerText;
  engine::Color ChooseColor;
  engine::Color NormalColor;
  engine::Ref<engine::GameObject> MalePanel;
  engine::Ref<engine::GameObject> FemalePanel;
  engine::Ref<engine::GameObject> LowerPanel;
  engine::Ref<ListControl> MaleList;
  engine::Ref<ListControl> FemaleList;
  engine::Ref<ListControl> LowerList;
  // Left out of the layout: the stage's shared popup draws in front of every panel.
  engine::Ref<tess::PopupControl> PopupControl;

  void OnMaleClick() { ShowMaleData(); }
  void OnFemaleClick() { ShowFemaleData(); }
  void OnLowerClick() { ShowLowerData(); }

  void ShowMaleData();
  void ShowFemaleData();
  void ShowLowerData();

  static void Fields(engine::FieldList<FigureControl>& f);

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  using Figure = std::shared_ptr<const FigureItem>;
  using Oprt = std::shared_ptr<const FigureOprt>;

  void ChooseTab(std::size_t index);
  // The met figures of one sex (men are every figure whose sex is not 0).
  void ShowMetData(ListControl& list, bool male);
  void ShowMaleItem(int index, const Figure& conf, int points);
  void ShowFemaleItem(int index, const Figure& conf, int points);
  void ShowMetItem(ListControl& list, int index, const Figure& conf, int points, bool male);
  void ShowLowerItem(int index, const Figure& conf);
  void OnMaleItemClick(int index, const Figure& conf) { OnMetItemClick(index, conf, true); }
  void OnFemaleItemClick(int index, const Figure& conf) { OnMetItemClick(index, conf, false); }
  void OnMetItemClick(int index, const Figure& conf, bool male);
  void OnLowerItemClick(const Figure& conf);
  void OnMaleOprtClick(int index, const Figure& conf, const Oprt& op);
  void OnFemaleOprtClick(int index, const Figure& conf, const Oprt& op);
  // CanCost, then the figure's condition (when given), then DoCost; false after the refusal toast.
  static bool PayUnder(const FigureOprt& op, const LimitList* condition);
  // After a talk: the row shows the new relation points in its place.
  void RefillMetRow(int index, const Figure& conf, bool male);
  void UseUpRow(ListControl* list, int index);
  void ClosePopup();

  std::string age_desc;
  std::string face_desc;
  std::string vict_desc;
  std::string trait_desc;
  std::string relat_desc;
};

}  // namespace tess

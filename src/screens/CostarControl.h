#pragma once
// The women the master's beauty search found: his marriage candidates. A candidate's popup offers
// the operations of a found beauty: marry her as wife or take her as concubine.

#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/FormControl.h"

namespace tess {

struct FigureOprt;
class ListControl;
class PopupControl;

namespace data {
class CostarData;
}

class CostarControl : public FormControl {
 public:
  engine::Ref<engine::ui::Text> TitleText;
  engine::Ref<tess::ListControl> ListControl;
  // Left out of the layout: the stage's shared popup draws in front of every panel.
  engine::Ref<tess::PopupControl> PopupControl;

  void ShowData();

  static void Fields(engine::FieldList<CostarControl>& f);

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  using Candidate = std::shared_ptr<data::CostarData>;

  void ShowItem(int index, const Candidate& candidate);
  void OnItemClick(int index, const Candidate& candidate);
  void OnOprtClick(int index, const Candidate& candidate, const FigureOprt& op);

  std::string age_desc;
  std::string char_desc;
};

}  // namespace tess

#pragma once
// The birth choice of a new life: the births of a story with their price in account coins.
// Choosing one pays it and starts the life in the default save slot.

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/FormControl.h"

namespace tess {

struct StoryBorn;

class BornControl : public FormControl {
 public:
  engine::Ref<engine::ui::Text> TitleText;
  engine::Ref<engine::ui::Text> NoticeText;
  // One button per birth, made in the layout, each with the texts "Text1" and "Text2".
  engine::Ref<engine::GameObject> ListPanel;

  void OnEmptyClick() { Close(); }

  static void Fields(engine::FieldList<BornControl>& f);

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  void ShowItem(engine::GameObject& item, const StoryBorn& born, int story, int slot);
  static void OnItemClick(const StoryBorn& born, int story, int slot);
};

}  // namespace tess

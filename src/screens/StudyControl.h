#pragma once
// The studies: every study of the story with how often the master took it and the ability it
// raises. Taking one costs its outside fee and either raises the ability or brings an event.

#include <string>

#include "config/ConfIndex.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/FormControl.h"
#include "ui/ListControl.h"

namespace tess {

struct StudyItem;

class StudyControl : public FormControl {
 public:
  engine::Ref<engine::ui::Text> TitleText;
  engine::Ref<tess::ListControl> ListControl;

  void ShowData();

  static void Fields(engine::FieldList<StudyControl>& f);

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  void ShowItem(int index, const ConfPtr<StudyItem>& conf);
  void OnItemClick(int index, const ConfPtr<StudyItem>& conf);

  std::string count_desc_;
  std::string ability_desc_;
};

}  // namespace tess

#pragma once
// The lives finished in the current story, newest first; a row opens the life's result to review.

#include <memory>
#include <string>

#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/FormControl.h"
#include "ui/ListControl.h"

namespace tess {

namespace data {
class ResultData;
}

class HistoryControl : public FormControl {
 public:
  engine::Ref<engine::ui::Text> TitleText;
  engine::Ref<engine::ui::Text> NoticeText;
  engine::Ref<tess::ListControl> ListControl;
  engine::Ref<FormControl> ResultControl;

  void ShowData();
  void ShowItem(int index, const std::shared_ptr<data::ResultData>& data);
  void OnItemClick(int index, const std::shared_ptr<data::ResultData>& data);

  static void Fields(engine::FieldList<HistoryControl>& f);

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  std::string age_desc;
  std::string spouse_desc;
  std::string child_desc;
};

}  // namespace tess

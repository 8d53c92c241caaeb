#pragma once
// The end-of-life panel: a finished life's summary and remarks, and on request its points per
// score kind. Opened with "data" (a std::shared_ptr<data::ResultData>) and "death": right after a
// death (true) its space button leaves the life for good (the result is kept in the story's
// history, the save slot deleted, the hub shown with the score and the result uploaded); to
// review a kept result (false) it only offers its close button.

#include <memory>
#include <string>

#include "engine/FieldList.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/FormControl.h"
#include "ui/ListControl.h"

namespace tess {

namespace data {
class ResultData;
}

class ResultControl : public FormControl {
 public:
  static constexpr const char* kLayout = "Prefab/Result";
  static constexpr const char* kRowTemplate = "Prefab/MainItem";

  engine::Ref<engine::ui::Text> ResultTitle;  // set in the layout
  engine::Ref<engine::ui::Text> ScoreTitle;
  engine::Ref<engine::ui::Text> SpouseText;
  engine::Ref<engine::ui::Text> ChildText;
  engine::Ref<engine::ui::Text> ReputeText;
  engine::Ref<engine::ui::Text> ScoreText;
  engine::Ref<engine::ui::Text> ImpactText;
  engine::Ref<engine::ui::Text> SumupDesc;
  engine::Ref<engine::ui::Text> RemarkText;
  engine::Ref<engine::ui::Text> ScoreDesc;
  engine::Ref<engine::ui::Text> SpaceDesc;
  engine::Ref<engine::ui::Text> CloseDesc;
  engine::Ref<engine::GameObject> SumupPanel;
  engine::Ref<engine::GameObject> ScorePanel;
  engine::Ref<tess::ListControl> ScoreList;

  void OnScoreClick() { ShowScoreData(); }
  void OnScoreClose();
  void OnSpaceClick();

  // The remark text of a result, as the panel shows it.
  static std::string RemarkOf(const data::ResultData& data);

  static void Fields(engine::FieldList<ResultControl>& f);

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  void ShowResultData(const data::ResultData& data, bool death);
  void ShowScoreData();

  std::shared_ptr<data::ResultData> _data;
};

}  // namespace tess

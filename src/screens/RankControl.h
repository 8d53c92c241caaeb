#pragma once
// The online ranking of story 1: one tab per birth, a signed request to the ranking address for
// the chosen birth, and one row per ranked life in the server's order, this device's own lives
// marked. A row opens the life's result to review. Without a ranking address, or when the server
// fails or answers nonsense, a toast and the notice say so and the rows keep what they showed.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/FieldList.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/FormControl.h"

namespace tess {

namespace data {
class ResultData;
}
class itemBtn;

class RankControl : public FormControl {
 public:
  using Ranks = std::vector<std::shared_ptr<data::ResultData>>;
  using LoadBack = std::function<void(const Ranks&)>;

  engine::Ref<engine::ui::Text> TitleText;
  engine::Ref<FormControl> ResultControl;
  // Its children are the birth tabs: buttons with a text "Text" and an itemBtn.
  engine::Ref<engine::GameObject> btnPanel;
  // Its children are the rows; child 0 is also the model of more rows.
  engine::Ref<engine::GameObject> itemParent;
  // Shown while the rows are empty: what the last load said.
  engine::Ref<engine::ui::Text> NoticeText;

  void InitBtn();
  void ClickType(itemBtn& btn);
  void InitClickBtn();
  void ShowRank(int born);
  void LoadRank(int born, LoadBack back);
  static std::string RankUrl(int born);
  // The rows of a reply, or nullopt when it is not an object with an array "ranks". me is this
  // device's code, key the results server's text key.
  static std::optional<Ranks> ReadRanks(const std::string& body, const std::string& me, const std::string& key);
  void ShowRows(const Ranks& ranks);

  static void Fields(engine::FieldList<RankControl>& f);

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  void ShowRow(engine::GameObject& row, int index, const std::shared_ptr<data::ResultData>& data);
  std::string OtherText(const data::ResultData& data) const;
  void OpenResult(const std::shared_ptr<data::ResultData>& data);
  void LoadFailed();
  void ShowNotice(const std::string& text);
  bool RowsShown() const;

  std::string age_desc;
  std::string sign_desc;
  std::string post_desc;
  std::string integral_desc;
};

}  // namespace tess

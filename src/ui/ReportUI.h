#pragma once
// The chronicle of a life: a scroll view of note lines that gives objects only to the lines in
// sight and reuses them, so a life of thousands of notes scrolls as cheaply as a short one. Each
// line is measured once, when it arrives; scrolling only places objects.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine

namespace tess {

class ReportUI : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> CellPrefab;  // the line template, also the ruler
  int SpaceHeight = 25;

  void Show();
  void Show(const std::vector<std::string>& lines);
  void Add(const std::string& line);
  void Hide();

  int LineCount() const { return static_cast<int>(report_list_.size()); }
  float TotalHeight() const { return total_height_; }
  float LineTop(int index) const { return ypos_list_.at(static_cast<std::size_t>(index)); }
  // The line objects made so far (drawn or waiting hidden).
  const std::vector<engine::ui::Text*>& Cells() const { return cell_list_; }
  // Places the lines in sight for the content's current scroll offset.
  void UpdateView();

  static void Fields(engine::FieldList<ReportUI>& f);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowData();
  float Measure(const std::string& line) const;
  void Append(const std::string& line);
  void FitContent();
  float ViewHeight() const;
  engine::ui::Text* TakeCell(std::size_t used);

  engine::ui::ScrollRect* scroll_view_ = nullptr;
  engine::GameObject* scroll_rect_ = nullptr;   // the viewport
  engine::GameObject* content_rect_ = nullptr;
  int listener_ = -1;
  std::vector<float> ypos_list_;
  std::vector<float> height_list_;
  std::vector<engine::ui::Text*> cell_list_;
  std::vector<std::string> report_list_;
  float total_height_ = 0;
};

}  // namespace tess

/*
 * Shows a long list of text lines with only as many text cells as the view needs. Append measures
 * a line and stores its text, top and height in three parallel lists; ShowData sizes the content
 * to the total and jumps to the end. UpdateView, run there and on each scroll change, picks the
 * visible lines and places reused cells on them.
 */
#include "ui/ReportUI.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace tess {

ENGINE_COMPONENT(ReportUI);

namespace {
constexpr float kTopGap = 10;  // above the first line, and the lines' left inset
}

void ReportUI::Fields(engine::FieldList<ReportUI>& f) {
  f.Add("CellPrefab", &ReportUI::CellPrefab);
  f.Add("SpaceHeight", &ReportUI::SpaceHeight);
}

void ReportUI::Awake() {
  scroll_view_ = gameObject().GetComponent<engine::ui::ScrollRect>();
  if (scroll_view_ == nullptr) {
    engine::Log::Error("ReportUI needs a ScrollRect on its object");
    return;
  }
  scroll_rect_ = scroll_view_->viewport ? scroll_view_->viewport.Get() : &gameObject();
  content_rect_ = scroll_view_->content.Get();
  listener_ = scroll_view_->onValueChanged.AddListener([this](engine::Vec2) { UpdateView(); });
  // The prefab itself stays hidden: it serves to measure text and as the source TakeCell clones.
  if (CellPrefab) CellPrefab->gameObject().SetActive(false);
}

void ReportUI::OnDestroy() {
  if (scroll_view_ != nullptr && listener_ >= 0) scroll_view_->onValueChanged.RemoveListener(listener_);
}

void ReportUI::Show() { Show({}); }

void ReportUI::Show(const std::vector<std::string>& lines) {
  report_list_.clear();
  ypos_list_.clear();
  height_list_.clear();
  total_height_ = 0;
  for (const auto& line : lines) Append(line);
  ShowData();
}

void ReportUI::Add(const std::string& line) {
  Append(line);
  ShowData();
}

void ReportUI::Hide() { gameObject().SetActive(false); }

float ReportUI::Measure(const std::string& line) const {
  if (!CellPrefab) return 0;
  CellPrefab->SetText(line);
  return CellPrefab->preferredHeight();
}

// Earlier lines keep their place and height, so only the new line is measured.
void ReportUI::Append(const std::string& line) {
  const float h = Measure(line);
  // Tops are negative and fall line by line, the order UpdateView's search needs. With SpaceHeight
  // 5 and heights 20, 30 and 20, the tops are -10, -35 and -70.
  const float top = ypos_list_.empty() ? -kTopGap
                                       : ypos_list_.back() - height_list_.back() - static_cast<float>(SpaceHeight);
  report_list_.push_back(line);
  ypos_list_.push_back(top);
  height_list_.push_back(h);
  total_height_ += h + static_cast<float>(SpaceHeight);
}

float ReportUI::ViewHeight() const { return scroll_rect_ != nullptr ? scroll_rect_->transform().rect().height : 0; }

void ReportUI::FitContent() {
  if (content_rect_ == nullptr) return;
  // Content is never shorter than the view, so a few lines stay at the top even though ShowData
  // scrolls to the bottom.
  const float height = std::max(ViewHeight(), kTopGap + total_height_);
  content_rect_->transform().SetSizeWithCurrentAnchors(1, height);
}

void ReportUI::ShowData() {
  gameObject().SetActive(true);
  gameObject().SetAsLastSibling();
  // The size has to be right before the jump below, since a normalized position is relative to the
  // content's height.
  FitContent();
  if (content_rect_ != nullptr) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*content_rect_);
  if (scroll_view_ != nullptr) {
    scroll_view_->StopMovement();
    scroll_view_->SetNormalizedPosition({0, 0});  // the newest line is at the bottom
  }
  UpdateView();
}

engine::ui::Text* ReportUI::TakeCell(std::size_t used) {
  // Cells are handed out by order of use, not by line, and the pool only grows. Cloning needs
  // CellPrefab, which UpdateView has checked.
  if (used < cell_list_.size()) return cell_list_[used];
  auto* object = engine::GameObject::Instantiate(CellPrefab->gameObject(), content_rect_);
  if (object == nullptr) return nullptr;
  object->transform().SetLocalScale({1, 1});
  auto* text = object->GetComponent<engine::ui::Text>();
  cell_list_.push_back(text);
  return text;
}

void ReportUI::UpdateView() {
  if (content_rect_ == nullptr || !CellPrefab) return;
  // The content is anchored at the viewport's top: scrolled down by y, the view shows tops
  // from -y to -y - view height.
  const float y = content_rect_->transform().anchoredPosition().y;
  const float view_h = ViewHeight();
  // First line at or below the view's top edge, and one before it for a line cut at the top.
  const auto first = std::partition_point(ypos_list_.begin(), ypos_list_.end(), [y](float top) { return top > -y; });
  std::size_t start = first == ypos_list_.end() ? 0 : static_cast<std::size_t>(first - ypos_list_.begin());
  if (start > 0) --start;
  std::size_t used = 0;
  for (std::size_t i = start; i < ypos_list_.size() && ypos_list_[i] >= -y - view_h; ++i) {
    auto* cell = TakeCell(used);
    if (cell == nullptr) break;
    ++used;
    cell->SetText(report_list_[i]);
    auto& rect = cell->gameObject().transform();
    rect.SetSizeWithCurrentAnchors(1, height_list_[i]);
    rect.SetAnchoredPosition({kTopGap, ypos_list_[i]});
    cell->gameObject().SetActive(true);
  }
  // Cells left over from a fuller view would otherwise keep showing old lines.
  for (std::size_t i = used; i < cell_list_.size(); ++i) cell_list_[i]->gameObject().SetActive(false);
}

}  // namespace tess

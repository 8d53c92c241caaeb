/*
 * Plays the current year's historical events one after another within a single queued event. The
 * record's "index" says where to start; each confirmation applies its row and moves on to the next
 * one that can be shown.
 */
#include "flow/EventHistoryHandler.h"

#include <any>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "flow/StageHandlers.h"
#include "life/DescribeTool.h"
#include "life/VeskData.h"
#include "life/WorldData.h"
#include "ui/PopupControl.h"
#include "ui/UIManager.h"

namespace tess {

STAGE_HANDLER(EventHistory);

bool EventHistoryHandler::OnHandle() {
  const int year = _main_info->Year();
  const int index = std::any_cast<int>(_event_info->args.at("index"));
  const auto& hists = ConfManager::Instance().EventHists;
  const auto it = hists.find(year);
  // Also covers a year without events; returning false makes Handle give the record back.
  if (it == hists.end() || index < 0 || index >= static_cast<int>(it->second.size())) return false;
  const auto hist = it->second[static_cast<std::size_t>(index)];
  if (!_main_info->World().CheckEvent(*hist)) return false;
  if (!BasicHandler::OnHandle()) return false;
  Popup()
      ->SetTitle(hist->name)
      .SetContent(hist->desc)
      .AddButton(hist->button, [this, year, index, hist] { OnConfirm(year, index, hist); })
      .StartShow();
  return true;
}

void EventHistoryHandler::OnConfirm(int year, int index, const ConfPtr<EventHist>& hist) {
  _main_info->DoNoteNotify(LanguageTool::Get(hist->desc));
  _main_info->World().DoEvent(*hist);
  _main_info->Save();
  UIManager::Toast(data::DescribeTool::GetGainDesc(hist->gain));
  const auto& list = ConfManager::Instance().EventHists.at(year);
  for (int i = index + 1; i < static_cast<int>(list.size()); ++i) {
    // OnHandle reads the index back from the record. With four rows and row 1 confirmed, rows 2
    // and 3 are tried, and the first whose CheckEvent passes takes over the popup.
    _event_info->args["index"] = i;
    if (OnHandle()) return;
  }
  // Reached only when no later row could be shown; closing the popup then ends the event.
  Finish();
}

}  // namespace tess

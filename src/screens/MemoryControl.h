#pragma once
// The woken memories, filtered by kind: one switch per kind the master owns memories of, and a
// double click on the notice that shows or hides every kind at once. The switches outlive the
// panel's closing for the kinds still owned.

#include <string>

#include <tsl/ordered_map.h>

#include "config/ConfIndex.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/FormControl.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"

namespace tess {

struct MemoryItem;

class MemoryControl : public FormControl {
 public:
  engine::Ref<engine::ui::Text> TitleText;
  engine::Ref<engine::ui::Text> NoticeText;
  engine::Ref<tess::ListControl> WatchList;
  engine::Ref<tess::ListControl> ChoseList;
  // Optional: the stage's shared popup when left out.
  engine::Ref<tess::PopupControl> PopupControl;

  void ShowNoticeData();
  void ShowChooseData();
  void ShowWatchData();
  // Shows every kind when some are hidden, else hides every kind.
  void OnDoubleClick();

  // Whether memories of kind are shown; kinds the panel has not met read as shown.
  bool IsShown(int kind) const;

  static void Fields(engine::FieldList<MemoryControl>& f);

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  void ShowKind(int index, int kind, bool shown);
  void ShowItem(int index, const ConfPtr<MemoryItem>& conf);
  void OnItemClick(int index, const ConfPtr<MemoryItem>& conf);
  void OnKindChanged(int kind, bool shown);

  // True while at least one kind is hidden: the next double click shows them all.
  bool flag_ = true;
  tsl::ordered_map<int, bool> choses_;
};

}  // namespace tess

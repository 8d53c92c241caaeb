#pragma once
// The start panel of scene "main": the preface on the very first start, the hub every other
// time, and the popup that turns the score of a finished life into experience and coins.

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace tess {

class PopupControl;
class PrefacControl;
class SpaceControl;

class StartManager : public engine::Component {
 public:
  static StartManager* Instance() { return _instance; }

  engine::Ref<PrefacControl> Prefac;  // layout field "PrefacControl"
  engine::Ref<SpaceControl> Space;    // layout field "SpaceControl"
  engine::Ref<PopupControl> Popup;    // layout field "PopupControl"
  engine::Ref<engine::ui::Text> StoryText;  // the default story's name, under the hub's title

  // score is what the life just ended earned (0 at start-up).
  void Init(int score);
  // Credits experience and exp / "ScoreCoinRatio" coins, then redraws the hub.
  void ExpHandle(int exp);
  int LastScore() const { return _last_score; }

  static void Fields(engine::FieldList<StartManager>& f);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowStory();
  void ResetPanel();
  void ShowPrefact();
  void ShowLayout();
  void ShowReturn(int score);
  void OnDoubleClick(int score);
  // Credits the returned score once, whichever of the two buttons (or a late advert) comes first.
  void TakeReturn(int exp);

  static StartManager* _instance;
  int _last_score = 0;
  bool _return_open = false;
};

}  // namespace tess

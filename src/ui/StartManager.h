#pragma once
// The start panel of scene "main": the hub the player returns to between lives. The preface,
// the hub's buttons and the returned-score popup attach here as they are built.

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace tess {

class StartManager : public engine::Component {
 public:
  static StartManager* Instance() { return _instance; }

  engine::Ref<engine::GameObject> SpaceView;  // the hub, set in the layout
  engine::Ref<engine::ui::Text> LevelText;
  engine::Ref<engine::ui::Text> CoinText;
  engine::Ref<engine::ui::Text> StoryText;  // the default story's name

  // Opens the hub; score is what the life just ended earned (0 at start-up).
  void Init(int score);
  int LastScore() const { return last_score_; }

  static void Fields(engine::FieldList<StartManager>& f);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static StartManager* _instance;
  int last_score_ = 0;
};

}  // namespace tess

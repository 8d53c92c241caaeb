#pragma once
// The controller of scene "main": finishes start-up (the in-game service flow, the default
// story's tables and history) and switches between the hub and the stage of one life. Every
// change between hub and life goes through ChangeView.

#include <memory>

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "flow/GameView.h"

namespace tess {

namespace data {
class ResultData;
}

class GameControl : public engine::Component {
 public:
  static GameControl* Instance() { return _instance; }

  engine::Ref<engine::GameObject> StartPanel;  // set in the layout
  engine::Ref<engine::GameObject> StagePanel;

  // Switches the top-level panel and enters the view; false when args does not fit the view
  // (the panel has then already switched) or the view is unknown. A new life that cannot be
  // created gives false too and leaves the hub shown, with a toast.
  bool ChangeView(GameView view, const ViewArgs& args);
  void SetPanel(engine::GameObject* panel);
  // Posts a finished life to the results server; the reply is handled on this controller, so it
  // outlives the result panel.
  void UploadResult(std::shared_ptr<data::ResultData> result);

  static void Fields(engine::FieldList<GameControl>& f);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static GameControl* _instance;
  bool started_up_ = false;  // the loader was there: start-up goes on in Start
};

}  // namespace tess

#pragma once
// The stage of one life, on the stage panel of scene "main": enters a saved or a new life. The
// event queue, its handlers and the in-life view attach here as they are built.

#include <vector>

#include "engine/Component.h"

namespace tess {

class StageManager : public engine::Component {
 public:
  static StageManager* Instance() { return _instance; }

  // Resumes the life saved in slot index.
  void StartOld(int index);
  // Creates a life from [save slot, story id, birth id]; a list of another length is refused.
  void StartNew(const std::vector<int>& list);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static StageManager* _instance;
  bool entered_ = false;  // a life was loaded or created
};

}  // namespace tess

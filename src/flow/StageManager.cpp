#include "flow/StageManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "life/DataManager.h"
#include "life/VeskData.h"

namespace tess {

ENGINE_COMPONENT(StageManager);

StageManager* StageManager::_instance = nullptr;

void StageManager::Awake() { _instance = this; }

void StageManager::OnDestroy() {
  if (_instance == this) _instance = nullptr;
  // A life in play is written once more when the scene goes.
  if (entered_) data::DataManager::Instance().VeskData().Save();
}

void StageManager::StartOld(int index) {
  data::DataManager::Instance().VeskData().Load(index);
  entered_ = true;
}

void StageManager::StartNew(const std::vector<int>& list) {
  if (list.size() != 3) {
    engine::Log::Error("StartNew needs [slot, story, birth]");
    return;
  }
  data::DataManager::Instance().VeskData().Create(list[0], list[1], list[2]);
  entered_ = true;
}

}  // namespace tess

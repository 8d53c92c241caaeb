#include "ui/UIManager.h"

#include "engine/ComponentRegistry.h"

namespace tess {

ENGINE_COMPONENT(UIManager);

UIManager* UIManager::_instance = nullptr;

void UIManager::Awake() { _instance = this; }

void UIManager::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

}  // namespace tess

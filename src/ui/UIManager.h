#pragma once
// The toast layer of scene "main": floating tips over every panel. The toasts themselves attach
// here as they are built.

#include "engine/Component.h"

namespace tess {

class UIManager : public engine::Component {
 public:
  static UIManager* Instance() { return _instance; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static UIManager* _instance;
};

}  // namespace tess

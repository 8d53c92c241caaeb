#pragma once
// Asks for a store review on the app's third start.

#include <string>

#include "engine/Component.h"
#include "engine/FieldList.h"

namespace tess {

class SdkControl : public engine::Component {
 public:
  static SdkControl* Instance() { return _instance; }

  std::string ChnlAsset;  // kept for layouts; not read

  void CheckCmnt();

  static void Fields(engine::FieldList<SdkControl>& f);

 protected:
  void Awake() override { _instance = this; }
  // The start counter lives on the loader, created before this scene; the review request is
  // asked for once the main scene is up.
  void Start() override { CheckCmnt(); }
  void OnDestroy() override;

 private:
  static SdkControl* _instance;
};

}  // namespace tess

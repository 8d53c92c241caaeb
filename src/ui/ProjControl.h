#pragma once
// Exports the app icon once per installation to "icon.png" in the writable folder, for sharing.

#include <string>

#include "engine/Component.h"
#include "engine/FieldList.h"

namespace tess {

class ProjControl : public engine::Component {
 public:
  static ProjControl* Instance() { return _instance; }

  std::string ProjIcon;  // the icon's sprite resource ("Sprite/icon")

  // The exported file, "" until it exists.
  std::string IconPath() const;

  static void Fields(engine::FieldList<ProjControl>& f);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static ProjControl* _instance;
  std::string _icon_path;
};

}  // namespace tess

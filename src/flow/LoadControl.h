#pragma once
// The loader of scene "load": animates the loading text while the start-up tables, the account
// and the framework's start-up flow complete, then loads scene "main". Its object survives the
// change of scene; the texts stay behind in "load" on roots of their own.

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace tess {

class LoadControl : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> HealthText;   // set in the layout; nothing changes it
  engine::Ref<engine::ui::Text> LoadingText;  // the animated text

  int load_count = 0;
  int load_total = 3;
  int show_index = 0;

  static constexpr float kShowDelay = 0.4f;

  void ShowLoading();
  void OnConfLoad();
  void OnLoadEnd();

  // True once scene "main" was asked for (at most once per loader).
  bool MainRequested() const { return main_requested_; }

  static void Fields(engine::FieldList<LoadControl>& f);

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool main_requested_ = false;
};

}  // namespace tess

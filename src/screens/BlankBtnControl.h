#pragma once
// The hub's free-coin button: once its stored wait has run out it offers a rewarded advert that
// pays a random number of coins, and the wait starts again. The wait survives restarts.

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "services/AdvertCode.h"
#include "ui/CountDownManage.h"
#include "ui/ViewControl.h"
#include "ui/PopupControl.h"

namespace tess {

class BlankBtnControl : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> showText;
  engine::Ref<tess::PopupControl> PopupControl;
  engine::Ref<CountDownManage> timeManage;
  // The hub, redrawn when coins were paid.
  engine::Ref<ViewControl> SpaceControl;

  void InitTime();
  void OnClick();
  void OnAdvertClick(int min, int max);
  void OnAdvertBack(AdvertCode type, int min, int max);

  static void Fields(engine::FieldList<BlankBtnControl>& f);

 protected:
  void Start() override;
  // The hub hides the button during a life, which stops the count: showing it again goes on.
  void OnEnable() override;

 private:
  void ShowTime();
  bool started_ = false;
};

}  // namespace tess

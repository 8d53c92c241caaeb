#pragma once
// The base of the full-screen views (the life's main view, the preface, the hub): shown and
// hidden by activating their object, with no parameters and no bookkeeping.

#include "engine/Component.h"
#include "engine/FieldList.h"

namespace tess {

class ViewControl : public engine::Component {
 public:
  void Show();
  void Hide();
  bool IsShow() const;
  void Refresh() { OnRefresh(); }
  void Init() { OnInit(); }

  static void Fields(engine::FieldList<ViewControl>&) {}

 protected:
  virtual void OnInit() {}
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void OnRefresh() {}

  void Awake() final { OnInit(); }
};

}  // namespace tess

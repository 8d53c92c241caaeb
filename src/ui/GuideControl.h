#pragma once
// A step-by-step tutorial overlay: a dark background, and in each step some objects lifted above
// it on layers of their own, each button with its hint image; pressing one ends the step. A
// finished tutorial is stored as "Guide_" + key = 1.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "ui/GuideItem.h"

namespace engine::ui {
class Canvas;
class GraphicRaycaster;
}  // namespace engine::ui

namespace tess {

class GuideControl : public engine::Component {
 public:
  using Call = std::function<void()>;

  static GuideControl* Instance() { return _instance; }

  engine::Ref<engine::GameObject> BgImg;
  engine::Ref<engine::GameObject> AnimaImg;
  std::vector<GuideItem> Items;
  std::string save_key = "Guide_";

  bool IsFinish(std::string_view key) const;
  void StartGuide(std::string_view key, Call call);
  void NextObj(engine::GameObject& button) { OnBtnClick(button); }
  void OnBtnClick(engine::GameObject& button);
  void SetLayer(engine::GameObject& object, int index);
  void DoOverCall();

  int Step() const { return guide_step; }

  static void Fields(engine::FieldList<GuideControl>& f);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // What SetLayer added to one object, so the step's end takes exactly that away.
  struct Lifted {
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::ui::GraphicRaycaster> raycaster;
    int listener = -1;
    engine::Ref<engine::GameObject> hint;
  };

  void LiftStep();
  void DropStep();

  static GuideControl* _instance;
  int guide_step = 0;
  int obj_layer = 100;
  const GuideItem* guide_item = nullptr;
  Call over_call;
  engine::Ref<engine::GameObject> lastBtn;
  std::vector<Lifted> lifted_;
};

}  // namespace tess

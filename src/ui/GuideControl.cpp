/*
 * Runs one tutorial at a time from Items. StartGuide picks the entry by key, raises the background
 * and calls LiftStep, which passes the step's objects to SetLayer; that adds a canvas, a raycaster
 * and a press listener as needed and notes them in lifted_. A press reaches OnBtnClick, where
 * DropStep undoes the step before the next one is lifted, or before the finish is saved and the
 * callback run. guide_item points into Items, so that vector must not change while a tutorial
 * runs.
 */
#include "ui/GuideControl.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "services/ChnlControl.h"

namespace tess {

ENGINE_COMPONENT(GuideControl);

GuideControl* GuideControl::_instance = nullptr;

void GuideControl::Fields(engine::FieldList<GuideControl>& f) {
  f.Add("BgImg", &GuideControl::BgImg);
  f.Add("AnimaImg", &GuideControl::AnimaImg);
  f.Add("Items", &GuideControl::Items);
  f.Add("save_key", &GuideControl::save_key);
}

void GuideControl::Awake() {
  _instance = this;
  // With raycastTarget off, the pointer's graphics do not catch presses meant for a button beneath
  // them.
  if (auto* pointer = AnimaImg.Get()) {
    for (auto* graphic : pointer->GetComponentsInChildren<engine::ui::Graphic>(true)) graphic->raycastTarget = false;
  }
}

void GuideControl::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

bool GuideControl::IsFinish(std::string_view key) const {
  return engine::Prefs::Instance().GetInt(save_key + std::string(key)) == 1;
}

void GuideControl::StartGuide(std::string_view key, Call call) {
  over_call = std::move(call);
  guide_item = nullptr;
  for (const auto& item : Items) {
    if (item.Key == key) {
      guide_item = &item;
      break;
    }
  }
  // An unknown key ends at once through DoOverCall, so the caller's flow goes on; nothing is
  // stored as finished.
  if (guide_item == nullptr) {
    engine::Log::Error("没有找到对应的引导。请检查!" + std::string(key));
    DoOverCall();
    return;
  }
  if (auto* bg = BgImg.Get()) bg->SetActive(true);
  if (auto* pointer = AnimaImg.Get()) pointer->SetActive(true);
  if (auto* bg = BgImg.Get()) SetLayer(*bg, -1);
  lifted_.clear();  // the background keeps its layer for the whole tutorial
  guide_step = 0;
  LiftStep();
}

void GuideControl::LiftStep() {
  if (guide_item == nullptr || guide_step >= static_cast<int>(guide_item->objs.size())) return;
  const auto& step = guide_item->objs[static_cast<std::size_t>(guide_step)];
  for (std::size_t i = 0; i < step.Objs.size(); ++i) {
    if (auto* object = step.Objs[i].Get()) SetLayer(*object, static_cast<int>(i));
  }
}

void GuideControl::SetLayer(engine::GameObject& object, int index) {
  Lifted lifted;
  lifted.object = engine::Ref<engine::GameObject>(&object);
  auto* canvas = object.GetComponent<engine::ui::Canvas>();
  if (canvas == nullptr) {
    canvas = object.AddComponent<engine::ui::Canvas>();
    lifted.canvas = engine::Ref<engine::ui::Canvas>(canvas);
  }
  // obj_layer only grows: in the first tutorial the background takes 100 and the step's objects
  // 101, 102 and so on, so whatever is lifted later sorts higher.
  canvas->SetSorting(true, obj_layer++);
  if (object.GetComponent<engine::ui::GraphicRaycaster>() == nullptr) {
    lifted.raycaster = engine::Ref<engine::ui::GraphicRaycaster>(object.AddComponent<engine::ui::GraphicRaycaster>());
  }
  if (auto* button = object.GetComponent<engine::ui::Button>()) {
    const auto& step = guide_item->objs[static_cast<std::size_t>(guide_step)];
    // The background comes with index -1 and gets no hint, and neither does a button past the end
    // of images: with two Objs and one image, the second button is lifted and listens without one.
    if (index >= 0 && static_cast<std::size_t>(index) < step.images.size()) {
      if (auto* hint = step.images[static_cast<std::size_t>(index)].Get()) {
        // The centre goes from the object's own space to world space and then into that of the
        // hint's parent, because SetLocalPosition counts from the parent.
        const engine::Vec2 centre = object.transform().TransformPoint(object.transform().rect().center());
        auto* parent = hint->parent();
        hint->transform().SetLocalPosition(parent ? parent->transform().InverseTransformPoint(centre) : centre);
        hint->SetActive(true);
        lifted.hint = engine::Ref<engine::GameObject>(hint);
      }
    }
    engine::GameObject* pressed = &object;
    lifted.listener = button->onClick.AddListener([this, pressed] {
      engine::Log::Info("点击了!");
      OnBtnClick(*pressed);
    });
  }
  lifted_.push_back(std::move(lifted));
}

void GuideControl::DropStep() {
  for (auto& lifted : lifted_) {
    auto* object = lifted.object.Get();
    if (object == nullptr) continue;
    if (auto* button = object->GetComponent<engine::ui::Button>(); button && lifted.listener >= 0) {
      button->onClick.RemoveListener(lifted.listener);
    }
    if (auto* hint = lifted.hint.Get()) hint->SetActive(false);
    if (auto* raycaster = lifted.raycaster.Get()) engine::Component::Destroy(raycaster);
    if (auto* canvas = lifted.canvas.Get()) engine::Component::Destroy(canvas);
    object->SetActive(true);
  }
  lifted_.clear();
}

void GuideControl::OnBtnClick(engine::GameObject& button) {
  if (guide_item == nullptr) return;
  DropStep();
  if (guide_step + 1 >= static_cast<int>(guide_item->objs.size())) {
    if (auto* bg = BgImg.Get()) bg->SetActive(false);
    auto& prefs = engine::Prefs::Instance();
    prefs.SetInt(save_key + guide_item->Key, 1);
    prefs.Save();
    // Cleared after its Key was used and before the callback, so a further press returns at the
    // top of OnBtnClick. The finish is stored by then, so the callback can already ask IsFinish.
    guide_item = nullptr;
    DoOverCall();
    return;
  }
  lastBtn = engine::Ref<engine::GameObject>(&button);
  guide_step += 1;
  LiftStep();
}

void GuideControl::DoOverCall() {
  if (over_call) over_call();
  if (ChnlControl* chnl = ChnlControl::Instance()) chnl->AppendStat("Stage", std::string("Guide"));
}

}  // namespace tess

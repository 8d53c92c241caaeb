/*
 * Forwards texts to the toast, typewriter and marquee set in the layout, and scales panels in and
 * out with tweens. The static Toast reaches the live manager through _instance, which Awake sets
 * and OnDestroy clears; the scale methods use no manager at all.
 */
#include "ui/UIManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Tweens.h"

namespace tess {

ENGINE_COMPONENT(UIManager);

UIManager* UIManager::_instance = nullptr;

namespace {
constexpr float kSmallScale = 0.3f;
}

void UIManager::Fields(engine::FieldList<UIManager>& f) {
  f.Add("TextFloat", &UIManager::TextFloat);
  f.Add("TextWrite", &UIManager::TextWrite);
  f.Add("TextRoll", &UIManager::TextRoll);
}

void UIManager::Awake() { _instance = this; }

void UIManager::OnDestroy() {
  // Another manager may have taken over _instance by now, and its pointer must stay.
  if (_instance == this) _instance = nullptr;
}

void UIManager::ShowTextFloat(const std::string& text) {
  if (text.empty()) return;
  if (!TextFloat) {
    engine::Log::Warning("toast without a toast box: " + text);
    return;
  }
  TextFloat->Show(text);
}

void UIManager::Toast(const std::string& text) {
  if (_instance != nullptr) {
    _instance->ShowTextFloat(text);
  } else if (!text.empty()) {
    engine::Log::Info("toast without a toast layer: " + text);
  }
}

// Without a typewriter the text is dropped and call does not run.
void UIManager::ShowTextWrite(const std::string& text, std::function<void()> call) {
  if (TextWrite) TextWrite->Show(text, std::move(call));
}

void UIManager::ShowTextRoll(const std::string& text) {
  if (TextRoll) TextRoll->Show(text);
}

void UIManager::ShowPanelScale(engine::GameObject& panel, float time) {
  // The small scale is set before the panel becomes active, so it does not appear at its old size
  // first.
  panel.transform().SetLocalScale({kSmallScale, kSmallScale});
  panel.SetActive(true);
  engine::ui::Tweens::Scale(panel, 1, time);
}

void UIManager::HidePanelScale(engine::GameObject& panel, float time) {
  // The panel stays active until the tween ends; the Ref covers a panel destroyed before then.
  engine::ui::Tweens::Scale(panel, kSmallScale, time).OnComplete([target = engine::Ref<engine::GameObject>(&panel)] {
    if (target) target->SetActive(false);
  });
}

}  // namespace tess

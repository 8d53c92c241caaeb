#pragma once
// The toast layer of scene "main", in front of every panel: the floating toast that every
// refusal, gain and notice uses, and the typewriter, marquee and scale-in/out effects.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "ui/TextFloat.h"
#include "ui/TextRoll.h"
#include "ui/TextWrite.h"

namespace engine {
class GameObject;
}

namespace tess {

class UIManager : public engine::Component {
 public:
  static UIManager* Instance() { return _instance; }

  engine::Ref<tess::TextFloat> TextFloat;  // set in the layout
  engine::Ref<tess::TextWrite> TextWrite;
  engine::Ref<tess::TextRoll> TextRoll;

  // "" is ignored and leaves a running toast alone.
  void ShowTextFloat(const std::string& text);
  // The same through the scene's manager, for code that may run before scene "main" exists
  // (the text is then only logged).
  static void Toast(const std::string& text);
  void ShowTextWrite(const std::string& text, std::function<void()> call);
  void ShowTextRoll(const std::string& text);
  // Scale 0.3, shown, then grows to 1 over time seconds.
  static void ShowPanelScale(engine::GameObject& panel, float time);
  // Shrinks to 0.3 over time seconds, then hidden.
  static void HidePanelScale(engine::GameObject& panel, float time);

  static void Fields(engine::FieldList<UIManager>& f);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static UIManager* _instance;
};

}  // namespace tess

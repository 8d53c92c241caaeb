#include "ui/LudraControl.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/Screen.h"

namespace tess {

ENGINE_COMPONENT(LudraControl);

void LudraControl::Fields(engine::FieldList<LudraControl>& f) { f.Add("FrameRate", &LudraControl::FrameRate); }

// The engine of our own reports no usage or performance data, so there is nothing to switch off.
void LudraControl::Awake() {
  engine::ui::Screen::SetTargetFrameRate(FrameRate);
  engine::ui::Screen::SetKeepAwake(true);
}

}  // namespace tess

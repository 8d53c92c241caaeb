#pragma once
// A game panel in the real scene "main": a life created in the default slot, resumed on the stage,
// and clicks as a finger gives them. Each test body starts with a fresh random source (no
// script, no rolls counted) and leaves none behind. Tests of the game screens start
// here.

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "flow/StartupFixture.h"
#include "life/VeskData.h"

namespace tess {
class FormControl;
class PopupControl;
class VeskControl;
}  // namespace tess

namespace flow_test {

class ScreenFixture : public StartupFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  static tess::data::VeskData& Vesk();
  tess::VeskControl& View() const { return *view_; }
  // The object at path under the stage panel ("ShowPanel/Estate/Box/List").
  engine::GameObject& Stage(const std::string& path) const;
  std::string TextAt(const engine::GameObject& object, const std::string& path = "") const;
  void Click(const engine::GameObject& object);
  // The stage's shared popup, and a click on its button i (0 is the first).
  tess::PopupControl& Popup() const;
  void ClickPopupButton(int i);
  // Closes the event popups and story panels the year's events opened.
  void CloseEventPanels();
  // A screenshot under $TESS_KIT_SNAPSHOTS (or the test's temporary folder) to look at.
  void Look(const std::string& name);
  // The last toast's text.
  std::string LastToast() const;

  // Before the scene starts: change the saved life (runs on the created life, then it is saved).
  virtual void PrepareLife(tess::data::VeskData&) {}

 private:
  tess::VeskControl* view_ = nullptr;
};

}  // namespace flow_test

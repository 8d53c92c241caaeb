#pragma once
// Scene "main" with the stage's signed panels (popup, story panel, result panel) and a life in
// play, headless; the channel's save address points at a local server the test starts.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "flow/StartupFixture.h"
#include "flow/ResultServer.h"
#include "life/EventArgs.h"

namespace tess {
class DialogControl;
class StageManager;
namespace data {
class VeskData;
}
}  // namespace tess

namespace flow_test {

class HandlerFixture : public StartupFixture {
 protected:
  // save_path: the save address's path on the local server ("" for no save address).
  void Enter(const std::string& save_path = "/save");
  // Enters the life and reads its opening story to the end.
  void SetUp() override;
  // Waits for the story panel's button and presses it.
  void CloseStory();

  tess::StageManager& Stage() const;
  tess::data::VeskData& Vesk() const;
  engine::GameObject& Panel(std::string_view name) const;  // "Popup", "Flow", "Result"
  bool Shown(std::string_view name) const { return Panel(name).activeSelf(); }
  std::string Text(std::string_view path) const;  // a text under the stage ("Popup/Box/Title")
  // Raises the event as the model does and lets the queue hand it out.
  void Raise(const std::string& name, const tess::data::EventArgs& args = {});
  // Presses the popup's or story panel's button at index through the input path.
  void PressButton(std::string_view panel, int index);
  void Press(const engine::GameObject& object);
  int Buttons(std::string_view panel) const;
  std::string Toast() const;

  ResultServer server;
};

}  // namespace flow_test

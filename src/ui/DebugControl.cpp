/*
 * Holds a debug flag that gates both outputs, text appended to a panel and a GET request to the
 * configured address. Awake reads the flag from the settings and publishes the instance; Open,
 * Close and Change alter the flag in memory and call Setup to bring the panel in line. Print and
 * Send return the control, so calls can be chained.
 */
#include "ui/DebugControl.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "foundation/DeviceTool.h"
#include "foundation/NetworkTool.h"
#include "flow/GameConfig.h"

namespace tess {

ENGINE_COMPONENT(DebugControl);

DebugControl* DebugControl::_instance = nullptr;

void DebugControl::Fields(engine::FieldList<DebugControl>& f) {
  f.Add("PrintText", &DebugControl::PrintText);
  f.Add("PrintPanel", &DebugControl::PrintPanel);
}

void DebugControl::Awake() {
  _instance = this;
  _debug_flag = engine::Prefs::Instance().GetInt(kFlagKey, 0);
  Setup();
}

void DebugControl::OnDestroy() {
  // A later control may have taken over the pointer in its Awake, so it is cleared only by the one
  // it still names.
  if (_instance == this) _instance = nullptr;
}

void DebugControl::Open() {
  _debug_flag = 1;
  Setup();
}

void DebugControl::Close() {
  _debug_flag = 0;
  Setup();
}

void DebugControl::Change() {
  _debug_flag = IsOpen() ? 0 : 1;
  Setup();
}

void DebugControl::Setup() {
  // The panel reference is optional; without it the flag still governs Send.
  if (auto* panel = PrintPanel.Get()) panel->SetActive(IsOpen());
}

DebugControl& DebugControl::Print(std::string_view msg) {
  auto* text = PrintText.Get();
  // The message is appended as it is, so a caller that wants separate lines supplies the line
  // breaks.
  if (IsOpen() && text != nullptr) text->SetText(text->text() + std::string(msg));
  return *this;
}

std::string DebugControl::ReportUrl(std::string_view info) {
  const std::string base = GameConfig::DebugUrl();
  if (base.empty()) return {};
  // The message is escaped so that it cannot add or change parameters of the request.
  return base + "?plat_id=" + std::to_string(GameConfig::PlatID) + "&game_id=" + std::to_string(GameConfig::GameID) +
         "&debug_msg=" + NetworkTool::UrlEncode(info) + "&user_key=" + NetworkTool::UrlEncode(DeviceTool::UniqueCode());
}

DebugControl& DebugControl::Send(std::string_view info) {
  if (!IsOpen()) return *this;
  const std::string url = ReportUrl(info);
  if (!url.empty()) NetworkTool::AsyncGet(*this, url, [](bool, const std::string&) {});
  return *this;
}

}  // namespace tess

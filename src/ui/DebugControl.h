#pragma once
// An on-screen print panel and a debug report to the maker's server, both only while the debug
// flag is on (setting "DebugFlag", read at start, never written by the game).

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace tess {

class DebugControl : public engine::Component {
 public:
  static constexpr const char* kFlagKey = "DebugFlag";

  static DebugControl* Instance() { return _instance; }

  engine::Ref<engine::ui::Text> PrintText;
  engine::Ref<engine::GameObject> PrintPanel;

  bool IsOpen() const { return _debug_flag != 0; }
  void Open();
  void Close();
  void Change();
  void Setup();
  DebugControl& Print(std::string_view msg);
  // A GET of the report address; "" (no host set) sends nothing.
  DebugControl& Send(std::string_view info);
  // The report address for info, "" without a host.
  static std::string ReportUrl(std::string_view info);

  static void Fields(engine::FieldList<DebugControl>& f);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static DebugControl* _instance;
  int _debug_flag = 0;
};

}  // namespace tess

#include "flow/MasterStartHandler.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "config/ConfManager.h"
#include "flow/StageHandlers.h"
#include "flow/StageManager.h"
#include "life/ForceData.h"
#include "life/LifeConf.h"
#include "life/MasterData.h"
#include "life/MasterFlowType.h"
#include "life/VeskData.h"
#include "ui/FlowControl.h"
#include "ui/VeskControl.h"

namespace tess {

STAGE_HANDLER(MasterStart);

namespace {

using C = data::LifeConf;

// The line as shown, or none when the argument it names is missing (no force, no memory): a
// raw placeholder is never shown.
std::optional<std::string> LineText(const MasterFlow& line, const data::VeskData& vesk) {
  const std::string text = C::Text(line.info);
  const auto& master = vesk.Master();
  switch (line.args) {
    case 1:
      return C::Format(text, {std::to_string(vesk.Year())});
    case 2:
      return C::Format(text, {master.Name()});
    case 3: {
      const auto force = master.GetForce();
      if (!force) return std::nullopt;
      return C::Format(text, {force->Name()});
    }
    case 4: {
      if (master.memorys.empty()) return std::nullopt;
      const auto& memory = C::Row(C::M().MemoryItem1s, *master.memorys.begin(), "MemoryItem1s");
      return C::Format(text, {C::Text(memory->name)});
    }
    default:
      return text;
  }
}

}  // namespace

void MasterStartHandler::OnInit() { _form_info = ConfManager::Instance().FindForm("MasterStart"); }

bool MasterStartHandler::OnHandle() {
  if (!_form_info) throw std::logic_error("MasterStart without its popup template");
  const auto* lines = C::Group(C::M().MasterFlows, static_cast<int>(data::MasterFlowType::Start));
  if (lines == nullptr || lines->empty()) throw std::out_of_range("MasterFlows has no start flow");
  auto* panel = Flow();
  if (panel == nullptr) throw std::logic_error("the stage has no story panel");
  auto& flow = *panel;
  // The panel's close ends the event, however it was closed.
  flow.Open(std::nullopt, [this] { OnClose(); });
  flow.SetTitle(_main_info->Master().Name());
  // Entering a new life leaves the view with the lines it had; they give way to this life's own.
  flow.AddButton(_form_info->first, [this] {
    if (auto* view = _stage_mgr->VeskControl.Get()) view->ShowReport();
    Finish();
  });
  for (const auto& line : *lines) {
    if (auto text = LineText(*line, *_main_info)) flow.AddContent(*text);
  }
  flow.StartShow();
  return true;
}

}  // namespace tess

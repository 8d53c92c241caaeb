#include "flow/MasterStartHandler.h"

#include <stdexcept>
#include <string>

#include "config/ConfManager.h"
#include "flow/StageHandlers.h"
#include "life/ForceData.h"
#include "life/LifeConf.h"
#include "life/MasterData.h"
#include "life/MasterFlowType.h"
#include "life/VeskData.h"
#include "ui/FlowControl.h"

namespace tess {

STAGE_HANDLER(MasterStart);

namespace {

using C = data::LifeConf;

std::string LineText(const MasterFlow& line, const data::VeskData& vesk) {
  const std::string text = C::Text(line.info);
  const auto& master = vesk.Master();
  switch (line.args) {
    case 1:
      return C::Format(text, {std::to_string(vesk.Year())});
    case 2:
      return C::Format(text, {master.Name()});
    case 3: {
      const auto force = master.GetForce();
      return force ? C::Format(text, {force->Name()}) : text;
    }
    case 4: {
      if (master.memorys.empty()) return text;
      const auto& memory = C::Row(C::M().MemoryItem1s, *master.memorys.begin(), "MemoryItem1s");
      return C::Format(text, {C::Text(memory->name)});
    }
    default:
      return text;
  }
}

}  // namespace

void MasterStartHandler::OnInit() { _form_info = ConfManager::Instance().GetForm("MasterStart"); }

bool MasterStartHandler::OnHandle() {
  // A story without a start flow still opens its life with the title and the button.
  static const ConfList<MasterFlow> kNone;
  const auto* group = C::Group(C::M().MasterFlows, static_cast<int>(data::MasterFlowType::Start));
  const auto& lines = group != nullptr ? *group : kNone;
  if (!_form_info) throw std::logic_error("MasterStart without its popup template");
  auto* panel = Flow();
  if (panel == nullptr) throw std::logic_error("the stage has no story panel");
  auto& flow = *panel;
  // The panel's close ends the event, however it was closed.
  flow.Open(std::nullopt, [this] { OnClose(); });
  flow.SetTitle(_main_info->Master().Name());
  // The chronicle is already on the main view, which the stage shows behind this panel.
  flow.AddButton(_form_info->first, [this] { Finish(); });
  for (const auto& line : lines) flow.AddContent(LineText(*line, *_main_info));
  flow.StartShow();
  return true;
}

}  // namespace tess

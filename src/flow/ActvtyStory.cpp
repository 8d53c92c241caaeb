/*
 * Fills the story panel in reading order: title, opening lines, then the info of each row found
 * under the activity and its branch.
 */
#include "flow/ActvtyStory.h"

#include <optional>

#include "config/ConfManager.h"
#include "engine/Log.h"
#include "life/LifeConf.h"
#include "ui/FlowControl.h"

namespace tess {

using C = data::LifeConf;

std::string ActvtyStory::FormKey(int actvty) { return "Actvty" + std::to_string(actvty) + "Oprt"; }

void ActvtyStory::Open(FlowControl& flow, const FormInfo& form, int actvty, int branch,
                       const std::vector<std::string>& head) {
  flow.Open(std::nullopt, {});
  flow.SetTitle(form.title);
  flow.AddContent(head);
  const auto* branches = C::Group(C::M().ActvtyFlows, actvty);
  // A missing activity and a missing branch both end as null here; the panel then stays open with
  // its title and opening lines.
  const auto* lines = branches != nullptr ? C::Group(*branches, branch) : nullptr;
  if (lines == nullptr) {
    // The outcome still stands; only its telling is short.
    engine::Log::Warning("ActvtyFlows has no lines for " + std::to_string(actvty) + "/" + std::to_string(branch));
    return;
  }
  for (const auto& line : *lines) flow.AddContent(line->info);
}

}  // namespace tess

/*
 * Shows a row for each probe whose memory kind the master already owns, and runs a probe when its
 * row is clicked. ShowData picks the rows and ShowItem fills one from the master's current data.
 * OnItemClick pays, rolls the points, books them, updates the probe records, saves and draws the
 * same row again.
 */
#include "screens/ProbeControl.h"

#include <cstdint>

#include "config/ConfManager.h"
#include "config/ProbeItem.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "foundation/CommonTool.h"
#include "life/DataManager.h"
#include "life/DescribeTool.h"
#include "life/LifeMath.h"
#include "life/MasterData.h"
#include "screens/PanelTool.h"

namespace tess {

ENGINE_COMPONENT(ProbeControl);

namespace {

data::VeskData& Vesk() { return data::DataManager::Instance().VeskData(); }

// The property 400 + kind counts the owned memories of the kind; a probe shows once one is owned.
constexpr int kMemoryCountKey = 400;
// The rate buff of a property sits this far above its key, in ten-thousandths.
constexpr int kRateBuffKey = 10000;
constexpr std::int64_t kRateScale = 10000;

// The buff is a share of the roll in ten-thousandths: a roll of 50 with a buff of 2000 gives 50 +
// 50 * 2000 / 10000 = 60. The division drops fractions, so a roll of 3 with that buff stays 3. The
// product is taken in 64 bits and saturated before it returns to int.
int RollPoints(const ProbeItem& conf) {
  const auto& range = conf.gain_value;
  const int low = range.empty() ? 0 : range[0];
  const int high = range.size() > 1 ? range[1] : low;
  const std::int64_t v = CommonTool::Random(low, high);
  const std::int64_t buffed = v + v * Vesk().GetBuff(conf.gain_key + kRateBuffKey) / kRateScale;
  return data::LifeMath::Saturate(buffed);
}

}  // namespace

void ProbeControl::Fields(engine::FieldList<ProbeControl>& f) {
  f.Inherit<FormControl>();
  f.Add("TitleText", &ProbeControl::TitleText);
  f.Add("ListControl", &ProbeControl::ListControl);
}

// ShowItem uses both cached labels, so they must be read before the first draw.
void ProbeControl::OnInit() {
  if (TitleText) TitleText->SetText(PanelTool::Text("ProbeTitle"));
  count_desc_ = PanelTool::Text("CountDesc");
  addup_desc_ = PanelTool::Text("AddupDesc");
}

void ProbeControl::OnOpen() { ShowData(); }

void ProbeControl::ShowData() {
  if (!ListControl) return;
  ListControl->HideChilds();
  const auto& master = Vesk().Master();
  int index = 0;
  for (const auto& [id, conf] : ConfManager::Instance().ProbeItems) {
    // A probe with id 3 is shown when property 403 is not zero. The index rises only for shown
    // probes, so the rows have no gaps.
    if (master.GetProp(kMemoryCountKey + id) != 0) ShowItem(index++, conf);
  }
}

void ProbeControl::ShowItem(int index, const ConfPtr<ProbeItem>& conf) {
  engine::GameObject* row = ListControl->GetChild(index, PanelTool::kMainItem);
  if (row == nullptr) return;
  const auto& master = Vesk().Master();
  // Reads as gathered points over the limit, such as "30/100"; the limit is one constant shared by
  // the probes.
  const std::string points =
      std::to_string(master.GetProp(conf->gain_key)) + "/" +
      std::to_string(ConfManager::Instance().GetConstInt("ProbePointLmt"));
  PanelTool::FillMain(*row, conf->icon, conf->name, conf->desc);
  PanelTool::SetText(*row, "Count", PanelTool::Line(count_desc_, std::to_string(master.GetProbe(conf->id))));
  PanelTool::SetText(*row, "Point", PanelTool::Line(addup_desc_, points));
  PanelTool::SetText(*row, "Cost", data::DescribeTool::GetCostDesc(conf->cost));
  PanelTool::HideChild(*row, "Text");
  PanelTool::SetClick(*row, [this, index, conf] { OnItemClick(index, conf); });
  row->SetActive(true);
}

void ProbeControl::OnItemClick(int index, const ConfPtr<ProbeItem>& conf) {
  // A refused payment ends here, before points are rolled or the probe is counted.
  if (!PanelTool::Pay(conf->cost)) return;
  const int points = RollPoints(*conf);
  Vesk().DoGain(conf->gain_key, points);
  PanelTool::Toast(data::DescribeTool::GetGainDesc(conf->gain_key, points));
  auto& master = Vesk().Master();
  master.AddProbe(conf->id);
  // Runs after the points are booked and the probe is counted, so it works from the new totals;
  // saving earlier would miss its result.
  master.CalcProbe(conf->id);
  Vesk().Save();
  // Redrawing this one row is enough to refresh its count and points, and its index still holds
  // because the list was not rebuilt.
  ShowItem(index, conf);
}

}  // namespace tess

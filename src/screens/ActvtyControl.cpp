/*
 * Lists the activities open to the current life and carries a chosen one from question to outcome.
 * A click goes through OnItemClick to a chase or costar form, to FindBeauty, or to an Ask method
 * that works out the odds and shows a confirm popup. Confirming pays and then either draws a
 * random event or tells a story in the flow form, whose button applies the result. Conditions are
 * checked before payment, and the game is saved after the price is taken and again after a story's
 * result is applied.
 */
#include "screens/ActvtyControl.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "config/ActvtyItem.h"
#include "config/ConfManager.h"
#include "config/FigureOprt.h"
#include "config/FormInfo.h"
#include "config/LanguageTool.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "flow/ActvtyStory.h"
#include "flow/StageManager.h"
#include "foundation/CommonTool.h"
#include "life/CostarData.h"
#include "life/DataManager.h"
#include "life/DescribeTool.h"
#include "life/EventKind.h"
#include "life/FamilyData.h"
#include "life/FamilyPropType.h"
#include "life/ForceData.h"
#include "life/ForcePropType.h"
#include "life/LifeConf.h"
#include "life/MasterData.h"
#include "life/MasterDeathType.h"
#include "life/MasterPropType.h"
#include "life/VeskData.h"
#include "screens/PanelTool.h"
#include "ui/FlowControl.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"
#include "ui/ShowParam.h"

namespace tess {

ENGINE_COMPONENT(ActvtyControl);

namespace {

using C = data::LifeConf;
using data::ForcePropType;
using data::MasterPropType;

// Activity 8 with branch 3 draws from pool 83; a branch of 10 or more would run into the next
// activity's pools.
constexpr int kEventBranches = 10;  // an activity's event pool is id * 10 + branch

data::VeskData& Vesk() { return data::DataManager::Instance().VeskData(); }
data::MasterData& Master() { return Vesk().Master(); }

int P(MasterPropType p) { return static_cast<int>(p); }
int P(ForcePropType p) { return static_cast<int>(p); }

int Prop(MasterPropType p) { return Master().GetProp(p); }
int ForceValue(ForcePropType p) {
  const auto force = Master().GetForce();
  // Without a force every force property reads as 0.
  return force ? force->GetProp(P(p)) : 0;
}
int MaxOf(MasterPropType p) {
  const auto row = C::Find(C::M().MasterProps, P(p));
  // A missing row gives 0, which the rate formulas turn into a rate of 0 through their checks for
  // a zero divisor.
  return row ? row->max_value : 0;
}
int MaxOf(ForcePropType p) {
  const auto row = C::Find(C::M().ForceProps, P(p));
  return row ? row->max_value : 0;
}

// Products are taken in 64 bits: the rebellion's odds multiply three large terms.
int Div(std::int64_t a, std::int64_t b) { return b == 0 ? 0 : static_cast<int>(a / b); }

// Only the part of the study above half its maximum counts. With a maximum of 200, a study of 150
// gives (150 - 100) * 100 / 100 = 50, and 100 or less gives 0.
int ExamRate(MasterPropType study) {
  const int half = MaxOf(study) / 2;
  return Div(std::int64_t{std::max(0, Prop(study) - half)} * 100, half);
}

// The reverse of ExamRate: the risk grows as the study falls below half. With a maximum of 200, a
// study of 40 gives 60, and 100 or more gives no risk.
int TravelRisk(MasterPropType study) {
  const int half = MaxOf(study) / 2;
  return Div(std::int64_t{std::max(0, half - Prop(study))} * 100, half);
}

// A rising of the master's force: fame against the stability (or awakening) of the realm.
int RiseRate(std::int64_t force_factor, int half) {
  const std::int64_t r = MaxOf(MasterPropType::Repute);
  const std::int64_t i = MaxOf(MasterPropType::Impact);
  // Fame is centred on the two halves and shifted by the full range, so average fame multiplies
  // the force's share by exactly 1.
  const std::int64_t fame =
      (Prop(MasterPropType::Repute) - r / 2) + (Prop(MasterPropType::Impact) - i / 2) + (r + i);
  // With both maxima at 100, Repute 80 and Impact 70 make a fame of 30 + 20 + 200 = 250. A force
  // factor of 20 against a half of 50 gives 250 * 20 * 100 / 50 = 10000, and dividing by 200 below
  // leaves a rate of 50.
  const std::int64_t odds = half == 0 ? 0 : fame * force_factor * 100 / half;
  // High fame can push the result past 100 and very low fame below 0, hence the clamp.
  return std::clamp<std::int64_t>(r + i == 0 ? 0 : odds / (r + i), 0, 100);
}

int Roll() { return CommonTool::Random(0, 100); }

// The roll decides only between failure, branch 0, and success; the rate itself picks the success
// branch. Rates 1 to 25 give branch 1, 26 to 50 branch 2, and 76 to 100 branch 4.
int ExamCalc(int rate) { return Roll() < rate ? (rate - 1) / 25 + 1 : 0; }

int TravelCalc(int risk, MasterPropType study) {
  if (Roll() < risk) return 0;
  // Here the study's share of its maximum picks the branch, not the risk. A study of 60 out of 100
  // gives 59 / 25 + 1 = 3. Taking 1 off first keeps a full study in branch 4, and a study of 0
  // still lands in branch 1.
  return (Div(std::int64_t{Prop(study)} * 100, MaxOf(study)) - 1) / 25 + 1;
}

// Wins are positive and losses negative, so 0 does not occur for rates from 0 to 100. A rate of 60
// wins branch 3 or loses with -39 / 25 - 1 = -2; a rate of 0 loses with -4, the lowest branch.
int FightCalc(int rate) { return Roll() < rate ? (rate - 1) / 25 + 1 : (rate - 99) / 25 - 1; }

std::string Num(int value) { return std::to_string(value); }

std::string OprtKey(int id) { return ActvtyStory::FormKey(id); }

const FormInfo* FindForm(const std::string& key) { return C::M().FindForm(key).get(); }

// A panel the layout left out: the text of the popup that says a function is not open.
void ToastNotOpen() {
  const FormInfo* form = FindForm("FuncNotOpen");
  PanelTool::Toast(form != nullptr ? LanguageTool::Get(form->content) : "");
}

// A rising needs a realm name to draw and an outcome row for every winning branch; without them
// it is refused before anything is paid.
bool RiseReady(int id, int nature) {
  // Repeats the lookups of RiseOprt, which run only after the price is paid.
  const auto& cm = C::M();
  const auto* levels = C::Group(cm.ForceNames, cm.GetConstInt("ForceInitLevel"));
  const auto* names = levels != nullptr ? C::Group(*levels, nature) : nullptr;
  bool ready = names != nullptr && !names->empty();
  // Branches 1 to 4 are the wins FightCalc can return for a rate up to 100. All must exist because
  // the roll has not happened yet.
  for (int branch = 1; branch <= 4; ++branch) ready = ready && C::Find2(cm.ActvtyCalcs, id, branch) != nullptr;
  if (!ready) engine::Log::Error("activities: no realm names or outcome rows for activity " + Num(id));
  return ready;
}

}  // namespace

void ActvtyControl::Fields(engine::FieldList<ActvtyControl>& f) {
  f.Inherit<FormControl>();
  f.Add("TitleText", &ActvtyControl::TitleText);
  f.Add("ListControl", &ActvtyControl::ListControl);
  f.Add("ChaseControl", &ActvtyControl::ChaseControl);
  f.Add("CostarControl", &ActvtyControl::CostarControl);
  f.Add("PopupControl", &ActvtyControl::PopupControl);
  f.Add("FlowControl", &ActvtyControl::FlowControl);
}

int ActvtyControl::Actvty1Rate() { return ExamRate(MasterPropType::Study2); }
int ActvtyControl::Actvty2Rate() { return ExamRate(MasterPropType::Study3); }
int ActvtyControl::Actvty8Risk() { return TravelRisk(MasterPropType::Study1); }
int ActvtyControl::Actvty9Risk() { return TravelRisk(MasterPropType::Study6); }

int ActvtyControl::Actvty10Rate() {
  // Unlike the exams there is no threshold at half: Repute 50 and Impact 70 with maxima of 100
  // each give 120 * 100 / 200 = 60.
  const std::int64_t sum =
      std::int64_t{Prop(MasterPropType::Repute)} + Prop(MasterPropType::Impact);
  // Repute sinks below zero; a rate below 0 would roll a branch no flow has.
  return std::clamp(Div(sum * 100, std::int64_t{MaxOf(MasterPropType::Repute)} + MaxOf(MasterPropType::Impact)), 0, 100);
}

int ActvtyControl::Actvty11Rate() {
  const int half = MaxOf(ForcePropType::Stable) / 2;
  // The less stable the realm, the better the odds; at half the maximum or above they are 0. A
  // missing force would read as wholly unstable, so Actvty11Ask tests for one first.
  return RiseRate(std::max(0, half - ForceValue(ForcePropType::Stable)), half);
}

int ActvtyControl::Actvty12Rate() {
  const int half = MaxOf(ForcePropType::Awaken) / 2;
  // Works the other way round from stability: only awakening above half the maximum helps.
  return RiseRate(std::max(0, ForceValue(ForcePropType::Awaken) - half), half);
}

int ActvtyControl::Actvty1Calc(int rate) { return ExamCalc(rate); }
int ActvtyControl::Actvty2Calc(int rate) { return ExamCalc(rate); }
int ActvtyControl::Actvty8Calc(int risk) { return TravelCalc(risk, MasterPropType::Study1); }
int ActvtyControl::Actvty9Calc(int risk) { return TravelCalc(risk, MasterPropType::Study6); }
int ActvtyControl::Actvty10Calc(int rate) { return FightCalc(rate); }
int ActvtyControl::Actvty11Calc(int rate) { return FightCalc(rate); }
int ActvtyControl::Actvty12Calc(int rate) { return FightCalc(rate); }

void ActvtyControl::OnInit() {
  if (TitleText) TitleText->SetText(LanguageTool::Get("ActvtyTitle"));
}

void ActvtyControl::OnOpen() { ShowData(); }

void ActvtyControl::ShowData() {
  if (!ListControl) return;
  // The loop below switches on only the rows it needs, so rows from a longer earlier list must be
  // hidden first.
  ListControl->HideChilds();
  int index = 0;
  for (const auto& [id, conf] : C::M().ActvtyItems) {
    // An activity whose appear condition fails is left out entirely; handle_lmt is tested later,
    // on the click, so that the player can be told why it is refused.
    if (conf->active == 0 || !Vesk().CheckLmt(conf->appear_lmt)) continue;
    ShowItem(index++, conf);
  }
}

void ActvtyControl::ShowItem(int index, const Conf& conf) {
  engine::GameObject* row = ListControl->GetChild(index, PanelTool::kMainItem);
  if (row == nullptr) return;
  PanelTool::FillMain(*row, conf->icon, conf->name, conf->desc);
  PanelTool::HideChild(*row, "Count");
  PanelTool::HideChild(*row, "Point");
  PanelTool::SetText(*row, "Cost", data::DescribeTool::GetCostDesc(conf->cost));
  // The index is the row's position in the list, not the activity's id; activities 5 and 14 use it
  // to hide their own row.
  PanelTool::SetClick(*row, [this, index, conf] { OnItemClick(index, conf); });
  row->SetActive(true);
}

void ActvtyControl::OnItemClick(int index, const Conf& conf) {
  if (!Vesk().CheckLmt(conf->handle_lmt)) {
    PanelTool::Toast(LanguageTool::Get(conf->handle_desc));
    return;
  }
  // The ids come from the table, and one without a case here does nothing. Activities 6 and 7
  // share one path and differ only in their table rows.
  switch (conf->id) {
    case 1: Actvty1Ask(conf); break;
    case 2: Actvty2Ask(conf); break;
    case 3: OpenChase(4); break;
    case 4: OpenChase(5); break;
    case 5: OpenCostar(index); break;
    case 6:
    case 7: FindBeauty(conf); break;
    case 8: Actvty8Ask(conf); break;
    case 9: Actvty9Ask(conf); break;
    case 10: Actvty10Ask(conf); break;
    case 11: Actvty11Ask(conf); break;
    case 12: Actvty12Ask(conf); break;
    case 13: Actvty13Ask(conf); break;
    case 14: Actvty14Ask(index, conf); break;
    default: break;
  }
}

void ActvtyControl::OpenChase(int dirct) {
  if (!ChaseControl) {
    ToastNotOpen();
    return;
  }
  ChaseControl->Open(ShowParam{{"dirct", dirct}}, [this] {
    if (Prop(MasterPropType::Post) != 0) ShowData();
  });
}

void ActvtyControl::OpenCostar(int index) {
  if (!CostarControl) {
    ToastNotOpen();
    return;
  }
  CostarControl->Open(std::nullopt, [this, index] {
    // Hides just the clicked row once no beauty is left, without rebuilding the list.
    if (Master().beautys.empty() && ListControl) ListControl->HideChild(index);
  });
}

void ActvtyControl::FindBeauty(const Conf& conf) {
  auto* popup = Popup();
  // Tested before Pay, because without a popup the beauty could be neither shown nor taken in.
  if (popup == nullptr) {
    engine::Log::Error("activities: no popup to show a beauty in; nothing is paid");
    return;
  }
  if (!PanelTool::Pay(conf->cost)) return;
  // The buttons below share this pointer, so the beauty lives on while the player decides.
  const auto beauty = Master().RandomBeauty();
  // The price and the find belong together in the save.
  Vesk().Save();
  popup->Open(std::nullopt, [this] { ShowData(); });
  popup->SetTitle(beauty->Name()).SetContent(beauty->Simple()).ShowIcon(beauty->head).ShowClose();
  // Offers only the figure operations marked for costars whose condition holds. Each has its own
  // price, paid in OnOprtClick on top of the search already paid for.
  for (const auto& [id, oprt] : C::M().FigureOprts) {
    if (oprt->costar == 0 || !Vesk().CheckLmt(oprt->appear_lmt1)) continue;
    popup->AddButton(oprt->name, data::DescribeTool::GetCostDesc(oprt->cost),
                     [this, beauty, oprt] { OnOprtClick(beauty, oprt); });
  }
  popup->StartShow();
}

void ActvtyControl::OnOprtClick(const std::shared_ptr<data::CostarData>& data, const ConfPtr<FigureOprt>& conf) {
  const bool wife = conf->id == 3 || conf->id == 5;
  const bool lover = conf->id == 4 || conf->id == 6;
  // Refused before Pay, so an operation that is neither kind costs nothing.
  if (!wife && !lover) {
    engine::Log::Error("activities: figure operation " + Num(conf->id) + " cannot take a beauty in");
    return;
  }
  // When the price cannot be paid the popup is left open, and another operation can still be
  // chosen.
  if (!PanelTool::Pay(conf->cost)) return;
  if (wife) {
    Master().MakeWife(data, *conf);
  } else {
    Master().MakeLover(data, *conf);
  }
  Vesk().Save();
  if (auto* popup = Popup()) popup->Close();
}

void ActvtyControl::Ask(const Conf& conf, const std::vector<std::string>& args, std::function<void()> confirm) {
  auto* popup = Popup();
  // The id selects the form, so activity 8 asks with "Actvty8Ask"; the arguments have to follow
  // the order of that form's placeholders.
  const std::string key = "Actvty" + Num(conf->id) + "Ask";
  const auto cost = conf->cost;
  const bool shown = PanelTool::ShowConfirm(popup, key, args, [cost, confirm = std::move(confirm)] {
    std::string error;
    // Checked at the moment of confirming. The confirm callbacks take the price with DoCost and do
    // not test it again, so this check must come first.
    if (!Vesk().CanCost(cost, error)) {
      PanelTool::Toast(error);
      return;
    }
    confirm();
  });
  if (shown) popup->ShowIcon(conf->icon);
}

void ActvtyControl::AskEvent(const Conf& conf, int study, int odds, std::function<int()> calc) {
  const std::string cost = data::DescribeTool::GetCostDesc(conf->cost);
  Ask(conf, {Num(study), Num(odds), cost}, [this, conf, calc = std::move(calc)] {
    // The branch is settled before the price is taken, so a travel outcome is judged by the study
    // as it stood before payment.
    const int branch = calc();
    Vesk().DoCost(conf->cost);
    // An empty pool draws nothing; the journey still cost what it cost.
    Vesk().RandEvent(data::EventKind::Actvty, conf->id * kEventBranches + branch);
    // One save covers both the price and the event.
    Vesk().Save();
    if (auto* popup = Popup()) popup->Close();
  });
}

void ActvtyControl::AskStory(const Conf& conf, int third, int rate, std::function<void()> story) {
  const std::string cost = data::DescribeTool::GetCostDesc(conf->cost);
  Ask(conf,
      {Num(Prop(MasterPropType::Repute)), Num(Prop(MasterPropType::Impact)), Num(third), Num(rate), cost},
      [this, conf, story = std::move(story)] {
        Vesk().DoCost(conf->cost);
        // The price is saved before the story starts, so abandoning the story does not bring it
        // back. The story's button saves its own result.
        Vesk().Save();
        if (auto* popup = Popup()) popup->Close();
        story();
      });
}

void ActvtyControl::Actvty1Ask(const Conf& conf) {
  const int rate = Actvty1Rate();
  // The rate is captured, so the roll uses the very number the popup showed.
  AskEvent(conf, Prop(MasterPropType::Study2), rate, [rate] { return Actvty1Calc(rate); });
}

void ActvtyControl::Actvty2Ask(const Conf& conf) {
  const int rate = Actvty2Rate();
  AskEvent(conf, Prop(MasterPropType::Study3), rate, [rate] { return Actvty2Calc(rate); });
}

void ActvtyControl::Actvty8Ask(const Conf& conf) {
  const int risk = Actvty8Risk();
  // For travels the popup shows a risk: a higher number means failure is more likely.
  AskEvent(conf, Prop(MasterPropType::Study1), risk, [risk] { return Actvty8Calc(risk); });
}

void ActvtyControl::Actvty9Ask(const Conf& conf) {
  const int risk = Actvty9Risk();
  AskEvent(conf, Prop(MasterPropType::Study6), risk, [risk] { return Actvty9Calc(risk); });
}

void ActvtyControl::Actvty10Ask(const Conf& conf) {
  // Without its form the story could not be told after payment, so the activity stops here.
  if (FindForm(OprtKey(10)) == nullptr) return;
  const int rate = Actvty10Rate();
  AskStory(conf, Prop(MasterPropType::Favor), rate, [this, rate] { Actvty10Oprt(rate); });
}

void ActvtyControl::Actvty11Ask(const Conf& conf) {
  // The form, the force and the rows for every winning branch are required before the question is
  // asked. The last argument is the nature whose realm names are used: 0 here, 1 for activity 12.
  if (FindForm(OprtKey(11)) == nullptr || !Master().GetForce() || !RiseReady(11, 0)) return;
  const int rate = Actvty11Rate();
  AskStory(conf, ForceValue(ForcePropType::Stable), rate, [this, rate] { Actvty11Oprt(rate); });
}

void ActvtyControl::Actvty12Ask(const Conf& conf) {
  if (FindForm(OprtKey(12)) == nullptr || !Master().GetForce() || !RiseReady(12, 1)) return;
  const int rate = Actvty12Rate();
  AskStory(conf, ForceValue(ForcePropType::Awaken), rate, [this, rate] { Actvty12Oprt(rate); });
}

void ActvtyControl::Actvty13Ask(const Conf& conf) {
  if (FindForm(OprtKey(13)) == nullptr || !Master().GetForce()) return;
  // The new realm name is looked up by the master's family name; a family without one is turned
  // away before paying.
  if (!C::M().MatchNames.contains(Master().fname)) {
    engine::Log::Error("activities: the family name " + Master().fname + " has no realm name");
    return;
  }
  // Nothing is rolled here, so the question carries only the price and the story takes no rate.
  Ask(conf, {data::DescribeTool::GetCostDesc(conf->cost)}, [this, conf] {
    Vesk().DoCost(conf->cost);
    Vesk().Save();
    if (auto* popup = Popup()) popup->Close();
    Actvty13Oprt();
  });
}

void ActvtyControl::Actvty14Ask(int index, const Conf& conf) {
  if (FindForm(OprtKey(14)) == nullptr || !Master().GetForce()) return;
  Ask(conf, {data::DescribeTool::GetCostDesc(conf->cost)}, [this, index, conf] {
    Vesk().DoCost(conf->cost);
    Vesk().Save();
    if (auto* popup = Popup()) popup->Close();
    Actvty14Oprt(index);
  });
}

void ActvtyControl::Actvty10Oprt(int rate) {
  auto* flow = Flow();
  const FormInfo* form = FindForm(OprtKey(10));
  if (flow == nullptr || form == nullptr) return;
  // The roll happens only once the flow and its form are known to exist.
  const int branch = Actvty10Calc(rate);
  ActvtyStory::Open(*flow, *form, 10, branch);
  if (branch > 0) {
    // Winning changes nothing until this button is pressed; then the heir step is saved before the
    // list is rebuilt and the flow closes.
    flow->AddButton(form->first, [this, flow] {
      Master().DoHeir();
      Vesk().Save();
      ShowData();
      flow->Close();
    });
  } else {
    flow->AddButton(form->second, [flow] { flow->Close(); });
  }
  flow->StartShow();
}

void ActvtyControl::Actvty11Oprt(int rate) {
  // The roll is made in the call itself; the death type matters only if the branch turns out to be
  // 0 or less.
  RiseOprt(11, 0, static_cast<int>(data::MasterDeathType::造反), Actvty11Calc(rate));
}

void ActvtyControl::Actvty12Oprt(int rate) {
  RiseOprt(12, 1, static_cast<int>(data::MasterDeathType::革命), Actvty12Calc(rate));
}

void ActvtyControl::RiseOprt(int id, int nature, int death, int branch) {
  auto* flow = Flow();
  const FormInfo* form = FindForm(OprtKey(id));
  if (flow == nullptr || form == nullptr) return;
  // A lost rising ends the master's life, but only when the button under the story is pressed. No
  // outcome row or realm name is needed on this path.
  if (branch <= 0) {
    ActvtyStory::Open(*flow, *form, id, branch);
    flow->AddButton(form->second, [flow, death] {
      Master().DoDeath(static_cast<data::MasterDeathType>(death));
      Vesk().Save();
      flow->Close();
    });
    flow->StartShow();
    return;
  }
  const auto& cm = C::M();
  // The branch picks the outcome row, so a win at higher odds can found a different realm.
  const auto calc = C::Find2(cm.ActvtyCalcs, id, branch);
  const auto* levels = C::Group(cm.ForceNames, cm.GetConstInt("ForceInitLevel"));
  const auto* names = levels != nullptr ? C::Group(*levels, nature) : nullptr;
  const auto name = names != nullptr ? C::PickValue(*names, [](const auto&) { return 1; }) : nullptr;
  if (!calc || !name) {
    // Paid already; the rising is told but founds nothing rather than a nameless realm.
    engine::Log::Error("activities: no outcome row or realm name for " + Num(id) + "/" + Num(branch));
    return;
  }
  ActvtyStory::Open(*flow, *form, id, branch);
  flow->AddContent(C::Format(LanguageTool::Get("Force1Title"), {LanguageTool::Get(name->name)}));
  // BuildForce receives the name as the table holds it; the translated form is used only for the
  // line shown above.
  flow->AddButton(form->first, [this, flow, calc, realm = name->name] {
    Master().BuildForce(realm, *calc);
    Vesk().Save();
    ShowData();
    flow->Close();
  });
  flow->StartShow();
}

void ActvtyControl::Actvty13Oprt() {
  auto* flow = Flow();
  const FormInfo* form = FindForm(OprtKey(13));
  const auto force = Master().GetForce();
  const auto realm = C::M().MatchNames.find(Master().fname);
  // Actvty13Ask made the same checks on the form, the force and the name; they are repeated
  // because this runs later, from the popup's callback.
  if (flow == nullptr || form == nullptr || !force || realm == C::M().MatchNames.end()) return;
  const std::string name = realm->second;
  // Branch 0 stands for a story without a roll.
  ActvtyStory::Open(*flow, *form, 13, 0,
                    {C::Format(LanguageTool::Get("Force2Title"), {LanguageTool::Get(name)})});
  flow->AddButton(form->first, [this, flow, force, name] {
    // The name and the level change together and are saved before the notifications go out, so
    // anything that reacts to them reads the new state.
    force->UpdName(name);
    force->UpLevel();
    Vesk().Save();
    Master().DoPropNotify(MasterPropType::Sign);
    Master().GetFamily().DoPropNotify(data::FamilyPropType::Force);
    ShowData();
    flow->Close();
  });
  flow->StartShow();
}

void ActvtyControl::Actvty14Oprt(int index) {
  auto* flow = Flow();
  const FormInfo* form = FindForm(OprtKey(14));
  const auto force = Master().GetForce();
  if (flow == nullptr || form == nullptr || !force) return;
  ActvtyStory::Open(*flow, *form, 14, 0, {C::Format(LanguageTool::Get("Force2Title"), {force->Name()})});
  flow->AddButton(form->first, [this, flow, force, index] {
    // Unlike activity 13 the force keeps its name and only gains a level, and instead of a rebuilt
    // list just this activity's row is hidden.
    force->UpLevel();
    Vesk().Save();
    Master().DoPropNotify(MasterPropType::Sign);
    if (ListControl) ListControl->HideChild(index);
    flow->Close();
  });
  flow->StartShow();
}

tess::PopupControl* ActvtyControl::Popup() const { return PanelTool::Popup(*this, PopupControl); }

tess::FlowControl* ActvtyControl::Flow() const {
  // The panel's own flow form comes first and the stage's is the fallback. The result is null when
  // neither is set, which the story methods test before using it.
  if (FlowControl) return FlowControl.Get();
  auto* stage = StageManager::Instance();
  return stage != nullptr && stage->FlowControl ? stage->FlowControl.Get() : nullptr;
}

}  // namespace tess

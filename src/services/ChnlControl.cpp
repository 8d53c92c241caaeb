/*
 * Creates the channel's services from its configuration and answers questions about them for the
 * rest of the game. Init(args) must come first, because Init(serv) finds a service's section in
 * the kept args, adds its handler as a component and records it in servs_. The getters and calls
 * then look the handler up by service name and kind. A service that is absent gives an empty text,
 * false or an immediate completion, so callers need not know which ones a channel has.
 */
#include "services/ChnlControl.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "services/AdsHandler.h"
#include "services/AgrtHandler.h"
#include "services/CmtHandler.h"
#include "services/CtrlHandler.h"
#include "services/DecimalInt.h"
#include "services/DeviceRegion.h"
#include "services/FcmHandler.h"
#include "services/FrmHandler.h"
#include "services/HandlerRegistry.h"
#include "services/LinkHandler.h"
#include "services/LogHandler.h"
#include "services/LogTool.h"
#include "services/PbzHandler.h"
#include "services/PosHandler.h"
#include "services/RecHandler.h"
#include "services/StatHandler.h"
#include "services/UpdHandler.h"

namespace tess {

ChnlControl* ChnlControl::instance_ = nullptr;

ENGINE_COMPONENT(ChnlControl);

namespace {

// Completions are optional, and calling an empty std::function would throw.
void Complete(const ServHandler::Completion& back) {
  if (back) back();
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

void ChnlControl::Awake() {
  instance_ = this;
  servs_.clear();
}

void ChnlControl::OnDestroy() {
  // If another ChnlControl has awoken since, instance_ points to that one and must survive the end
  // of this one.
  if (instance_ == this) instance_ = nullptr;
}

bool ChnlControl::Init(const Record& args) {
  args_ = args;
  if (!args.IsObject()) {
    LogTool::Error("渠道配置错误: \"chnl\" is not a JSON object");
    return false;
  }
  // Stops at the first bad value and leaves the earlier ones set: with a valid "plat" and no
  // "chnl", plat_ is changed, chnl_ and game_ are not, and the result is false.
  for (const auto& [name, id] : {std::pair<const char*, int*>{"plat", &plat_}, {"chnl", &chnl_}, {"game", &game_}}) {
    const Record* value = args.Find(name);
    const auto parsed = value != nullptr ? DecimalInt::Parse(*value) : std::nullopt;
    if (!parsed) {
      LogTool::Error("渠道配置错误: \"{0}\" is missing or not an int", name);
      return false;
    }
    *id = *parsed;
  }
  return true;
}

// A section for the country wins over the general one. With country "CN", "ads" is looked for as
// "ads_cn" and then as "ads"; an empty result means the service is not configured. The country
// comes from the "pos" service once that exists, so initialising "pos" earlier or later can change
// which section another service gets.
std::string ChnlControl::ConfigKey(const std::string& serv) const {
  const std::string local = serv + "_" + Lower(Cnty());
  if (args_.Has(local)) return local;
  if (args_.Has(serv)) return serv;
  return "";
}

// Each early return still completes, so a caller that chains services through back moves on when
// one is missing or misconfigured.
void ChnlControl::Init(const std::string& serv, Completion back) {
  const std::string key = ConfigKey(serv);
  if (key.empty()) {
    Complete(back);
    return;
  }
  const Record config = args_[key];
  const std::string hdlr = config["hdlr"].ToText();
  if (!HandlerRegistry::Exists(hdlr)) {
    LogTool::Warn("服务 {0}: no handler class \"{1}\"", serv, hdlr);
    Complete(back);
    return;
  }
  auto* handler = dynamic_cast<ServHandler*>(gameObject().AddComponent(HandlerRegistry::ClassName(hdlr)));
  if (handler == nullptr) {
    LogTool::Warn("服务 {0}: \"{1}\" is no service handler", serv, hdlr);
    Complete(back);
    return;
  }
  // Recorded before its Init runs, so the handler can already be found through Get if the
  // completion fires inside Init.
  servs_[serv] = engine::Ref<ServHandler>(handler);
  handler->Init(this, config, std::move(back));
}

void ChnlControl::Call(const std::string& serv, Completion back) {
  ServHandler* handler = Get(serv);
  if (handler == nullptr) {
    Complete(back);
    return;
  }
  handler->Call(std::move(back));
}

ServHandler* ChnlControl::Get(std::string_view serv) const {
  const auto found = servs_.find(std::string(serv));
  // Null for a service that was never set up, and also when the reference no longer leads to a
  // handler.
  return found == servs_.end() ? nullptr : found->second.Get();
}

template <class Kind>
void ChnlControl::CallAs(const std::string& serv, Completion back) {
  // The kind is checked before the call, so a handler of another kind configured under this name
  // is not called, and the sequence still goes on.
  if (GetAs<Kind>(serv) == nullptr) {
    Complete(back);
    return;
  }
  Call(serv, std::move(back));
}

// Before "pos" is set up the device's own region stands in, which is also what ConfigKey uses to
// find the section of "pos" itself.
std::string ChnlControl::Cnty() const {
  if (const auto* pos = GetAs<PosHandler>("pos")) return pos->GetPosData().Cnty();
  return DeviceRegion::Name();
}

std::string ChnlControl::PrivUrl() const {
  const auto* agrt = GetAs<AgrtHandler>("agrt");
  return agrt != nullptr ? agrt->PrivUrl() : "";
}

std::string ChnlControl::ServUrl() const {
  const auto* agrt = GetAs<AgrtHandler>("agrt");
  return agrt != nullptr ? agrt->ServUrl() : "";
}

std::string ChnlControl::IP() const {
  const auto* pos = GetAs<PosHandler>("pos");
  return pos != nullptr ? pos->GetPosData().IP() : "";
}

std::string ChnlControl::City() const {
  const auto* pos = GetAs<PosHandler>("pos");
  return pos != nullptr ? pos->GetPosData().City() : "";
}

std::string ChnlControl::Area() const {
  const auto* pos = GetAs<PosHandler>("pos");
  return pos != nullptr ? pos->GetPosData().Area() : "";
}

std::string ChnlControl::UserName() const {
  const auto* log = GetAs<LogHandler>("log");
  return log != nullptr ? log->GetLogData().Name() : "";
}

std::string ChnlControl::UserHead() const {
  const auto* log = GetAs<LogHandler>("log");
  return log != nullptr ? log->GetLogData().Head() : "";
}

std::string ChnlControl::UserToken() const {
  const auto* log = GetAs<LogHandler>("log");
  return log != nullptr ? log->GetLogData().Token() : "";
}

std::string ChnlControl::UserID() const {
  const auto* log = GetAs<LogHandler>("log");
  return log != nullptr ? log->GetLogData().UserID() : "";
}

std::string ChnlControl::OpenID() const {
  const auto* log = GetAs<LogHandler>("log");
  return log != nullptr ? log->GetLogData().OpenID() : "";
}

std::string ChnlControl::UnionID() const {
  const auto* log = GetAs<LogHandler>("log");
  return log != nullptr ? log->GetLogData().UnionID() : "";
}

// Without a "ctrl" service adverts count as switched off, and so does sharing in CanShr.
bool ChnlControl::CanAds() const {
  const auto* ctrl = GetAs<CtrlHandler>("ctrl");
  return ctrl != nullptr && ctrl->GetCtrlData().CanAds();
}

bool ChnlControl::CanShr() const {
  const auto* ctrl = GetAs<CtrlHandler>("ctrl");
  return ctrl != nullptr && ctrl->GetCtrlData().CanShr();
}

std::string ChnlControl::SaveUrl() const {
  const auto* ctrl = GetAs<CtrlHandler>("ctrl");
  return ctrl != nullptr ? ctrl->GetCtrlData().SaveUrl() : "";
}

// RankControl::RankUrl takes the empty text as having no ranking to load.
std::string ChnlControl::RankUrl() const {
  const auto* ctrl = GetAs<CtrlHandler>("ctrl");
  return ctrl != nullptr ? ctrl->GetCtrlData().RankUrl() : "";
}

bool ChnlControl::CanInsert() const {
  auto* ads = GetAs<AdsHandler>("ads");
  return ads != nullptr && ads->CanInsert();
}

bool ChnlControl::CanReward() const {
  auto* ads = GetAs<AdsHandler>("ads");
  return ads != nullptr && ads->CanReward();
}

// Without an advert service the callback still hears None before false is returned, so a caller
// waiting for the outcome is not left hanging; ShowReward does the same, and None grants no
// reward.
bool ChnlControl::ShowInsert(AdCallback call) const {
  if (auto* ads = GetAs<AdsHandler>("ads")) return ads->ShowInsert(std::move(call));
  if (call) call(AdvertCode::None);
  return false;
}

bool ChnlControl::ShowReward(AdCallback call) const {
  if (auto* ads = GetAs<AdsHandler>("ads")) return ads->ShowReward(std::move(call));
  if (call) call(AdvertCode::None);
  return false;
}

// Without a checker word is emptied, so the caller does not read a value left from an earlier
// check.
bool ChnlControl::CheckWord(const std::string& info, std::string& word) const {
  if (auto* pbz = GetAs<PbzHandler>("pbz")) return pbz->CheckWord(info, word);
  word.clear();
  return false;
}

// Statistics are dropped silently when no "stat" service is set up.
void ChnlControl::AppendStat(const std::string& key) const {
  if (auto* stat = GetAs<StatHandler>("stat")) stat->AppendStat(key);
}

void ChnlControl::AppendStat(const std::string& key, int value) const {
  if (auto* stat = GetAs<StatHandler>("stat")) stat->AppendStat(key, value);
}

void ChnlControl::AppendStat(const std::string& key, const std::string& value) const {
  if (auto* stat = GetAs<StatHandler>("stat")) stat->AppendStat(key, value);
}

void ChnlControl::OpenPanel(const std::string& panel_name) const {
  if (auto* stat = GetAs<StatHandler>("stat")) stat->OpenPanel(panel_name);
}

void ChnlControl::ClosePanel(const std::string& panel_name) const {
  if (auto* stat = GetAs<StatHandler>("stat")) stat->ClosePanel(panel_name);
}

// These pair each service name with the kind its handler must have; CallAs completes at once when
// they do not match.
void ChnlControl::CallAgrt(Completion back) { CallAs<AgrtHandler>("agrt", std::move(back)); }
void ChnlControl::CallFcm(Completion back) { CallAs<FcmHandler>("fcm", std::move(back)); }
void ChnlControl::CallUpd(Completion back) { CallAs<UpdHandler>("upd", std::move(back)); }
void ChnlControl::CallCmt(Completion back) { CallAs<CmtHandler>("cmt", std::move(back)); }
void ChnlControl::CallFrm(Completion back) { CallAs<FrmHandler>("frm", std::move(back)); }
void ChnlControl::CallRec(Completion back) { CallAs<RecHandler>("rec", std::move(back)); }
void ChnlControl::CallLink(Completion back) { CallAs<LinkHandler>("link", std::move(back)); }

}  // namespace tess

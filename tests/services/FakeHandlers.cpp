/*
 * Gives the service tests handlers with fixed, simple behaviour. Init typically copies its
 * arguments into the handler's data, and Back reports that the step is finished. Several handlers
 * also write lines to one journal, from which tests read the order of calls. Some leave Back out,
 * so that a test can hold a step open.
 */
#include "services/FakeHandlers.h"

#include <stdexcept>

#include "services/HandlerRegistry.h"

namespace testing_support {

using tess::Record;

SDK_HANDLER(FakeSync);
SDK_HANDLER(FakeLater);
SDK_HANDLER(FakeNeedsArg);
SDK_HANDLER(FakeAgrt);
SDK_HANDLER(FakePos);
SDK_HANDLER(FakeCtrl);
SDK_HANDLER(FakeLog);
SDK_HANDLER(FakeUpd);
SDK_HANDLER(FakeAds);
SDK_HANDLER(FakeStat);
SDK_HANDLER(FakeNet);
SDK_HANDLER(FakePlain);

// Built at first use and shared by all handlers for the whole process; lines stay until a caller
// clears the list.
std::vector<std::string>& FakeJournal::Lines() {
  static std::vector<std::string> lines;
  return lines;
}

void FakeSync::Init(const Record& args) {
  name = args["name"].ToText();
  // Written before Back, which may let the next service start and add its own line.
  FakeJournal::Add("Init " + name);
  Back();
}

void FakeSync::Call() {
  FakeJournal::Add("Call " + name);
  Back();
}

void FakeLater::Init(const Record& args) {
  name = args["name"].ToText();
  FakeJournal::Add("Init " + name);
}

void FakeLater::Call() { FakeJournal::Add("Call " + name); }

void FakeNeedsArg::Init(const Record& args) {
  // Without the argument the Back below is not reached.
  if (!RequireArg(args, "needed")) return;
  Back();
}

void FakeAgrt::Init(const Record& args) {
  priv_url_ = args["priv"].ToText();
  serv_url_ = args["serv"].ToText();
  Back();
}

void FakeAgrt::Call() {
  FakeJournal::Add("Call agrt");
  Back();
}

void FakePos::Init(const Record& args) {
  pos_data_.Set(args["ip"].ToText(), args["city"].ToText(), args["area"].ToText(), args["cnty"].ToText());
  Back();
}

void FakeCtrl::Init(const Record& args) {
  ctrl_data_.Set(args["ads"].AsBool(), args["shr"].AsBool(), args["save"].ToText(), args["rank"].ToText());
  Back();
}

void FakeLog::Init(const Record& args) {
  const std::string id = args["id"].ToText();
  // The three ids derive from one argument: dev gives dev, dev_open and dev_union.
  log_data_.Set("name", "head", "token", id, id + "_open", id + "_union");
  Back();
}

void FakeUpd::Init(const Record&) { Back(); }

void FakeUpd::Call() {
  FakeJournal::Add("Call upd");
  Back();
}

bool FakeAds::ShowInsert(tess::AdCallback call) {
  ad_call_ = std::move(call);
  DoShowback(tess::AdvertCode::Close);
  return true;
}

bool FakeAds::ShowReward(tess::AdCallback call) {
  ad_call_ = std::move(call);
  DoShowback(tess::AdvertCode::Reward);
  DoShowback(tess::AdvertCode::Close);  // a second outcome reaches nobody
  return true;
}

void FakeStat::AppendStat(const std::string& key) { FakeJournal::Add("stat " + key); }
void FakeStat::AppendStat(const std::string& key, int value) {
  FakeJournal::Add("stat " + key + " " + std::to_string(value));
}
// The quotes tell text from a number: the text 1 is logged as '1', the integer as 1.
void FakeStat::AppendStat(const std::string& key, const std::string& value) {
  FakeJournal::Add("stat " + key + " '" + value + "'");
}
void FakeStat::OpenPanel(const std::string& panel_name) { FakeJournal::Add("open " + panel_name); }
void FakeStat::ClosePanel(const std::string& panel_name) { FakeJournal::Add("close " + panel_name); }

void FakeNet::Init(const Record& args) {
  url_ = args["url"].ToText();
  // Set before Get, because Parse needs the flag by the time an answer comes.
  throw_on_parse = args["throw"].AsBool();
  Get(url_);
}

void FakeNet::Parse(const std::string& data) {
  // Throws before the answer is recorded, so parsed holds only answers that went through.
  if (throw_on_parse) throw std::runtime_error("bad answer");
  parsed.push_back(data);
}

}  // namespace testing_support

#pragma once
// Service handlers for the framework's tests, registered under test class names. Each writes
// "Init <name>" / "Call <name>" to the journal, <name> being its configuration's "name".

#include <string>
#include <vector>

#include "services/AdsHandler.h"
#include "services/AgrtHandler.h"
#include "services/CtrlHandler.h"
#include "services/LogHandler.h"
#include "services/NetHandler.h"
#include "services/PosHandler.h"
#include "services/ServHandler.h"
#include "services/StatHandler.h"
#include "services/UpdHandler.h"

namespace testing_support {

class FakeJournal {
 public:
  static std::vector<std::string>& Lines();
  static void Add(std::string line) { Lines().push_back(std::move(line)); }
  static void Clear() { Lines().clear(); }
};

// Completes Init and Call at once.
class FakeSync : public tess::ServHandler {
 public:
  void Init(const tess::Record& args) override;
  void Call() override;
  std::string name;
};

// Completes only when the test calls Back().
class FakeLater : public tess::ServHandler {
 public:
  void Init(const tess::Record& args) override;
  void Call() override;
  std::string name;
};

// Reads the argument "needed"; without it Init stops, as a broken configuration does.
class FakeNeedsArg : public tess::ServHandler {
 public:
  void Init(const tess::Record& args) override;
  void Call() override { Back(); }
};

class FakeAgrt : public tess::AgrtHandler {
 public:
  void Init(const tess::Record& args) override;
  void Call() override;
};

class FakePos : public tess::PosHandler {
 public:
  void Init(const tess::Record& args) override;
};

class FakeCtrl : public tess::CtrlHandler {
 public:
  void Init(const tess::Record& args) override;
};

class FakeLog : public tess::LogHandler {
 public:
  void Init(const tess::Record& args) override;
  void Call() override { Back(); }
};

class FakeUpd : public tess::UpdHandler {
 public:
  void Init(const tess::Record& args) override;
  void Call() override;
};

class FakeAds : public tess::AdsHandler {
 public:
  void Init(const tess::Record&) override { Back(); }
  bool CanInsert() override { return false; }
  bool CanReward() override { return true; }
  bool ShowInsert(tess::AdCallback call) override;
  bool ShowReward(tess::AdCallback call) override;
};

class FakeStat : public tess::StatHandler {
 public:
  void Init(const tess::Record&) override { Back(); }
  void AppendStat(const std::string& key) override;
  void AppendStat(const std::string& key, int value) override;
  void AppendStat(const std::string& key, const std::string& value) override;
  void OpenPanel(const std::string& panel_name) override;
  void ClosePanel(const std::string& panel_name) override;
};

// Requests the configured "url" at Init and keeps the body it parsed.
class FakeNet : public tess::NetHandler {
 public:
  void Init(const tess::Record& args) override;
  void Call() override { Back(); }
  void Parse(const std::string& data) override;
  std::vector<std::string> parsed;
  bool throw_on_parse = false;
};

// A component named like a handler that is no service handler.
class FakePlain : public engine::Component {};

}  // namespace testing_support

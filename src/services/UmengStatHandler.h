#pragma once
// Usage statistics over the analytics SDK; on the desktop its stand-in appends every event as a
// JSON line to "stats.jsonl" in the writable folder:
//   {"time":<unix seconds>, "kind":"event"|"page_begin"|"page_end", "key":..., "value":...}

#include <memory>
#include <string>

#include "foundation/Record.h"
#include "platform/StatsStandIn.h"
#include "services/StatHandler.h"

namespace tess {

class UmengStatHandler : public StatHandler {
 public:
  static constexpr const char* kFileName = "stats.jsonl";

  void Init(const Record& args) override;
  void AppendStat(const std::string& key) override;
  void AppendStat(const std::string& key, int value) override;
  void AppendStat(const std::string& key, const std::string& value) override;
  void OpenPanel(const std::string& panel_name) override;
  void ClosePanel(const std::string& panel_name) override;

 private:
  void Write(const char* kind, const std::string& key, const Record* value);

  std::unique_ptr<platform::StatsStandIn> sdk_;
};

}  // namespace tess

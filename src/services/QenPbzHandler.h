#pragma once
// The blocked-word check: the packaged "words" list, replaced by the server's when it answers,
// and the packaged "extra" list, which stays. Words are checked in list order.

#include <string>

#include <tsl/ordered_set.h>

#include "services/PbzHandler.h"

namespace tess {

class QenPbzHandler : public PbzHandler {
 public:
  void Init(const Record& args) override;
  void Parse(const std::string& data) override;
  bool CheckWord(const std::string& info, std::string& word) override;

  const tsl::ordered_set<std::string>& exist_datas() const { return exist_datas_; }
  const tsl::ordered_set<std::string>& extra_datas() const { return extra_datas_; }

 private:
  tsl::ordered_set<std::string> exist_datas_;
  tsl::ordered_set<std::string> extra_datas_;
};

}  // namespace tess

#pragma once
// "LeaderDeath1": the ruler died and the master, a prince, may contend for the throne. The
// contest's branch is rolled only when the master contends; losing it costs the life.

#include <memory>
#include <string>

#include "flow/BasicHandler.h"

namespace tess {

namespace data {
class MasterData;
}

class LeaderDeath1Handler : public BasicHandler {
 public:
  using BasicHandler::BasicHandler;

  // (Repute + Impact) against the sum of their maxima, in percent.
  int Actvty51Rate() const;
  // The outcome branch of a contest at rate, on a new roll.
  int Actvty51Calc(int rate) const;
  // The throne contest.
  void Actvty51Oprt(int rate);
  // The title of the ruler at the master's force level.
  static std::string RulerTitle(const data::MasterData& master);

 protected:
  void OnInit() override;
  bool OnHandle() override;

 private:
  std::shared_ptr<const FormInfo> _oprt_form;
};

}  // namespace tess

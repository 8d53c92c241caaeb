#pragma once
// A war of the master's force. The outcome is rolled when the popup opens and kept, so staying
// out and fighting in person apply the same war. A master who holds a military post may fight
// in person: the fight gain unless killed, and a risk of death only on the losing side.
// ForceFight1Handler (the master's force attacks) and ForceFight2Handler (it is attacked) differ
// in which side is the master's and in the chance the popup shows.

#include <memory>

#include "config/ActvtyCalc.h"
#include "flow/BasicHandler.h"

namespace tess {

namespace data {
class ForceData;
}

class ForceFightHandler : public BasicHandler {
 public:
  ForceFightHandler(StageManager& stage, const char* form_key, bool master_attacks);

  // The war fought in person, on the branch rolled when the popup opened.
  void Actvty53Oprt(int branch);

 protected:
  void OnInit() override;
  bool OnHandle() override;

 private:
  using Force = std::shared_ptr<data::ForceData>;
  // The war goes on without the master.
  void StayOut();

  const char* _form_key;
  bool _master_attacks;
  std::shared_ptr<const FormInfo> _oprt_form;
  Force _offense;
  Force _defense;
  std::shared_ptr<const ActvtyCalc> _calc;
};

}  // namespace tess

#pragma once
// A marriage proposed for a member of the family: the popup shows both, and accepting brings the
// newcomer into the family as the member's spouse. FamilyMateFHandler (a wife joins) and
// FamilyMateMHandler (a husband joins) differ only in who is the newcomer and in the order of
// the texts' arguments.

#include <memory>

#include "flow/BasicHandler.h"

namespace tess {

namespace data {
class CostarData;
}

class FamilyMateHandler : public BasicHandler {
 public:
  // wife_joins: the woman is the newcomer.
  FamilyMateHandler(StageManager& stage, const char* form_key, bool wife_joins);

 protected:
  void OnInit() override;
  bool OnHandle() override;

 private:
  using Costar = std::shared_ptr<data::CostarData>;
  void Accept(const Costar& member, const Costar& newcomer);

  const char* _form_key;
  bool _wife_joins;
};

}  // namespace tess

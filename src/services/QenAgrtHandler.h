#pragma once
// The user agreement: shown until the player agrees once; the agreed flag is kept in the
// settings store under the "save" argument. Its form calls Agree or Refuse.

#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "services/AgrtHandler.h"

namespace tess {

class QenAgrtHandler : public AgrtHandler {
 public:
  void Init(const Record& args) override;
  void Call() override;

  void Agree();
  // Refusing the agreement leaves the app.
  void Refuse();
  engine::GameObject* agrt_form() const { return agrt_form_.Get(); }

 private:
  std::string save_key_;
  engine::Ref<engine::GameObject> agrt_form_;
};

}  // namespace tess

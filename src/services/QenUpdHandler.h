#pragma once
// The version check: a forced update form when the app is below the server's lowest version
// (it stays until the app is left), else an optional one, once for each new newest version.

#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "services/UpdData.h"
#include "services/UpdHandler.h"

namespace tess {

class QenUpdHandler : public UpdHandler {
 public:
  void Init(const Record& args) override;
  void Call() override;
  void Parse(const std::string& data) override;

  // The close action of the optional form.
  void CloseForm();
  const std::optional<UpdData>& upd_data() const { return upd_data_; }
  engine::GameObject* use_form() const { return use_form_.Get(); }

 protected:
  void Awake() override;

 private:
  std::string save_;
  std::optional<UpdData> upd_data_;
  engine::Ref<engine::GameObject> use_form_;
};

}  // namespace tess

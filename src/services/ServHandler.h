#pragma once
// The base of every framework service. A service completes by calling Back(), which takes the
// one stored completion and clears it before calling it, so a completion fires at most once.
// A Call made while an Init is still waiting replaces the Init's completion.
//
// Concrete handlers join the "hdlr" registry with SDK_HANDLER (HandlerRegistry.h).

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "foundation/Record.h"

namespace tess {

class ChnlControl;

class ServHandler : public engine::Component {
 public:
  using Completion = std::function<void()>;

  // Entry points of the controller: store the owner and the completion, then run the service.
  void Init(ChnlControl* owner, const Record& args, Completion back);
  void Call(Completion back);

  virtual void Init(const Record& args) = 0;
  virtual void Call() = 0;
  virtual void Back();

  ChnlControl* chnl_ctrl() const { return chnl_ctrl_; }
  const std::string& key() const { return key_; }
  bool HasPendingBack() const { return static_cast<bool>(back_); }

 protected:
  // The text form of a configuration argument; a missing one is a configuration error of the
  // build, logged here, and the caller stops its Init without completing.
  std::optional<std::string> RequireArg(const Record& args, std::string_view name) const;

  ChnlControl* chnl_ctrl_ = nullptr;
  std::string key_;

 private:
  Completion back_;
};

}  // namespace tess

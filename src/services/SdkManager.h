#pragma once
// The framework's flow runner. Init reads the "flow" and "chnl" resources and creates the
// channel controller on the persistent object "SDK"; Load and Work each run their flow once.
//
// A flow is a list of steps; a step names services that start side by side, and the next step
// starts when every one of them has completed once (at once for a service that completes
// synchronously, so an all-synchronous flow ends before Load returns). Init steps create and
// initialise their services; Call steps call them, skipping the ignored ones. A step with no
// services completes at once. Load or Work without a working Init logs an error and completes,
// so start-up goes on offline. A malformed step stops its flow with an error.

#include <functional>
#include <memory>
#include <string>

#include <tsl/ordered_set.h>

#include "engine/Ref.h"
#include "foundation/Record.h"

namespace tess {

class ChnlControl;

enum class FlowType { Init = 1, Call = 2 };

class SdkManager {
 public:
  using Completion = std::function<void()>;

  static SdkManager& Instance();
  // A fresh manager at the next Instance() (tests).
  static void ResetInstance();

  void AddIgnoredFlowServer(const std::string& server);
  void Init();
  void Load(Completion end = nullptr);
  void Work(Completion end = nullptr);

  bool IsInited() const { return is_inited_; }
  bool LoadExecuted() const { return load_executed_; }
  bool LoadCompleted() const { return load_completed_; }
  bool WorkExecuted() const { return work_executed_; }

  const Record& flow_args() const { return flow_args_; }
  ChnlControl* chnl_ctrl() const { return chnl_ctrl_.Get(); }

 private:
  struct FlowStep;

  void RunFlow(const char* name, Completion end);
  void Run(const Record& list, std::size_t index, Completion end);
  // Starts the services of one step; false when the step is malformed.
  bool RunStep(const Record& step, const std::shared_ptr<FlowStep>& state);

  Record flow_args_;
  engine::Ref<ChnlControl> chnl_ctrl_;
  tsl::ordered_set<std::string> ignored_flow_servers_;
  bool is_inited_ = false;
  bool load_executed_ = false;
  bool load_completed_ = false;
  bool work_executed_ = false;
};

}  // namespace tess

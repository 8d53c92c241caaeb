/*
 * Runs the configured flows of services. Init comes first: it reads the flow lists and creates the
 * channel control on an object that outlives scene changes. Load and Work each start their named
 * flow once. A step starts its services together, and the last of their completions starts the
 * next step or, after the last step, the caller's completion; a service that never completes holds
 * the flow there.
 */
#include "services/SdkManager.h"

#include <optional>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "foundation/JsonText.h"
#include "services/ChnlControl.h"
#include "services/DecimalInt.h"
#include "services/LogTool.h"

namespace tess {

namespace {

// The static owner of the instance; once ResetInstance has emptied it, the next Instance call
// builds a new manager.
std::unique_ptr<SdkManager>& Slot() {
  static std::unique_ptr<SdkManager> instance;
  return instance;
}

// The decoded text resource, or null when it is missing or no JSON object.
Record LoadObject(std::string_view path) {
  if (!engine::Resources::Exists(path)) return Record();
  std::optional<Record> decoded = JsonText::Parse(engine::Resources::LoadText(path));
  return decoded && decoded->IsObject() ? std::move(*decoded) : Record();
}

}  // namespace

// One running step: how many of its services there are and how many have completed.
struct SdkManager::FlowStep {
  Record list;
  std::size_t index = 0;
  Completion end;
  std::size_t serv_count = 0;
  std::size_t serv_index = 0;
};

SdkManager& SdkManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<SdkManager>();
  return *slot;
}

void SdkManager::ResetInstance() { Slot().reset(); }

void SdkManager::AddIgnoredFlowServer(const std::string& server) { ignored_flow_servers_.insert(server); }

void SdkManager::Init() {
  flow_args_ = LoadObject("flow");
  if (flow_args_.IsNull()) {
    LogTool::Error("流程配置错误");
    return;
  }
  if (!engine::Resources::Exists("chnl")) {
    LogTool::Error("渠道配置错误");
    return;
  }
  const Record chnl = LoadObject("chnl");
  engine::GameObject* sdk = engine::GameObject::Create("SDK");
  engine::SceneManager::DontDestroyOnLoad(sdk);
  auto* control = sdk->AddComponent<ChnlControl>();
  chnl_ctrl_ = engine::Ref<ChnlControl>(control);
  if (!control->Init(chnl)) return;
  // Set last, so after any failure above RunFlow skips the flows.
  is_inited_ = true;
}

void SdkManager::Load(Completion end) {
  // A repeated call is ignored together with its completion.
  if (load_executed_) return;
  load_executed_ = true;
  RunFlow("load", [this, end = std::move(end)] {
    // Set before end runs, so the caller's code already finds the load completed.
    load_completed_ = true;
    if (end) end();
  });
}

void SdkManager::Work(Completion end) {
  if (work_executed_) return;
  work_executed_ = true;
  RunFlow("work", std::move(end));
}

void SdkManager::RunFlow(const char* name, Completion end) {
  if (!is_inited_ || chnl_ctrl() == nullptr) {
    LogTool::Error("SDK 未初始化, 跳过流程 {0}", name);
    // The completion still runs, so the app can go on without its services.
    if (end) end();
    return;
  }
  const Record& list = flow_args_[name];
  if (!list.IsArray()) {
    LogTool::Error("流程配置错误: \"{0}\" is missing or not an array", name);
    return;
  }
  Run(list, 0, std::move(end));
}

void SdkManager::Run(const Record& list, std::size_t index, Completion end) {
  if (index >= list.Size()) {
    if (end) end();
    return;
  }
  // Shared with the completions of the step, which may arrive long after Run has returned.
  auto state = std::make_shared<FlowStep>();
  state->list = list;
  state->index = index;
  state->end = std::move(end);
  if (!RunStep(list[index], state)) LogTool::Error("流程配置错误: step {0} is malformed", index);
}

bool SdkManager::RunStep(const Record& step, const std::shared_ptr<FlowStep>& state) {
  const Record* kind = step.Find("kind");
  const Record* servs = step.Find("servs");
  const std::optional<int> type = kind != nullptr ? DecimalInt::Parse(*kind) : std::nullopt;
  if (!type || servs == nullptr || !servs->IsArray()) return false;

  state->serv_count = servs->Size();
  const auto complete = [this, state] {
    state->serv_index += 1;
    // With three services the third completion brings serv_index to 3 and starts the next step.
    // The test is for equality, so a surplus completion does not start it again.
    if (state->serv_index == state->serv_count) Run(state->list, state->index + 1, std::move(state->end));
  };
  // With no services no completion would ever come, so an empty step moves on by itself.
  if (state->serv_count == 0) {
    Run(state->list, state->index + 1, std::move(state->end));
    return true;
  }
  ChnlControl* control = chnl_ctrl();
  // Copied: a synchronous completion may start the next step before this loop ends.
  const Record keys = *servs;
  for (const Record& entry : keys.Array()->Items()) {
    const std::string key = entry.ToText();
    // The ignore list applies to calls only; an Init step also reaches the ignored services.
    if (*type == static_cast<int>(FlowType::Init)) {
      control->Init(key, complete);
    } else if (ignored_flow_servers_.contains(key)) {
      LogTool::Norm("跳过流程 Call: " + key);
      // A skipped service has to count as completed, or the step would wait for it for ever.
      complete();
    } else {
      control->Call(key, complete);
    }
  }
  return true;
}

}  // namespace tess

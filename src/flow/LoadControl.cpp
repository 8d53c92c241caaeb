/*
 * Runs the start-up loads side by side and asks for the next scene when three completions have
 * been counted. The tables count as one, the account data, whose load starts only after the tables
 * are in, as the second, and the SDK as the third. Meanwhile ShowLoading reschedules itself to
 * animate the text.
 */
#include "flow/LoadControl.h"

#include <string>

#include "config/ConfManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "life/DataManager.h"
#include "services/PlatGeneric.h"
#include "services/ChnlControl.h"
#include "services/SdkManager.h"

namespace tess {

ENGINE_COMPONENT(LoadControl);

void LoadControl::Fields(engine::FieldList<LoadControl>& f) {
  f.Add("HealthText", &LoadControl::HealthText);
  f.Add("LoadingText", &LoadControl::LoadingText);
}

void LoadControl::Awake() { engine::SceneManager::DontDestroyOnLoad(&gameObject()); }

void LoadControl::Start() {
  show_index = 0;
  load_count = 0;
  load_total = 3;
  ShowLoading();
  PlatGeneric::CallPerm("");
  ConfManager::Instance().AsyncLoad(*this, [this] { OnConfLoad(); });
  auto& sdk = SdkManager::Instance();
  sdk.AddIgnoredFlowServer("agrt");
  sdk.Init();
  sdk.Load([this] { OnLoadEnd(); });
}

void LoadControl::ShowLoading() {
  if (!LoadingText) return;  // gone with scene "load": the animation ends here
  const std::string dots(static_cast<std::size_t>(show_index + 1), '.');
  LoadingText->SetText(dots + "Loading" + dots);
  // The index runs from 0 to 4 and wraps, so one to five dots stand on each side of the word.
  show_index = show_index >= 4 ? 0 : show_index + 1;
  Invoke("ShowLoading", kShowDelay, [this] { ShowLoading(); });
}

void LoadControl::OnConfLoad() {
  data::DataManager::Instance().AsyncLoad(*this, [this] { OnLoadEnd(); });
  OnLoadEnd();
}

void LoadControl::OnLoadEnd() {
  load_count += 1;
  // The flag keeps a surplus completion from requesting the scene again.
  if (load_count < load_total || main_requested_) return;
  main_requested_ = true;
  engine::SceneManager::LoadSceneAsync("main");
}

}  // namespace tess

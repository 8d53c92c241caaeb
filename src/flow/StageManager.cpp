/*
 * Connects the life model to the screen. Awake subscribes to the model's notifications, builds the
 * panels, then creates the queue and its handlers. StartOld and StartNew reset forms and queue
 * before they touch the life, and from then on model events pass through OnEventNotify into the
 * queue. OnDestroy undoes the subscriptions and saves a life that was entered.
 */
#include "flow/StageManager.h"

#include <exception>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "flow/EventManager.h"
#include "flow/EventProducer.h"
#include "flow/StageHandlers.h"
#include "life/DataManager.h"
#include "life/VeskData.h"
#include "ui/FormManager.h"
#include "ui/UIManager.h"

namespace tess {

ENGINE_COMPONENT(StageManager);

// Set in Awake and cleared in OnDestroy, so Instance() is null while no stage is awake.
StageManager* StageManager::_instance = nullptr;

namespace {

constexpr const char* kPopupTemplate = "Prefab/Popup";
constexpr const char* kFlowTemplate = "Prefab/Flow";

// The panel component of a template built under parent, nullptr (logged) when it has none.
template <class T>
T* BuildPanel(const char* path, engine::GameObject* parent) {
  auto* object = engine::GameObject::Instantiate(path, parent);
  auto* panel = object != nullptr ? object->GetComponent<T>() : nullptr;
  if (panel == nullptr) engine::Log::Error(std::string("StageManager: no panel in ") + path);
  return panel;
}

}  // namespace

void StageManager::Fields(engine::FieldList<StageManager>& f) {
  f.Add("PopupControl", &StageManager::PopupControl);
  f.Add("FlowControl", &StageManager::FlowControl);
  f.Add("ResultControl", &StageManager::ResultControl);
  f.Add("VeskControl", &StageManager::VeskControl);
}

// Defined here because the header only forward-declares EventManager and EventProducer, and
// destroying their unique_ptr members needs the complete types.
StageManager::StageManager() = default;
StageManager::~StageManager() = default;

data::VeskData& StageManager::Vesk() const { return data::DataManager::Instance().VeskData(); }

void StageManager::Awake() {
  _instance = this;
  auto& vesk = Vesk();
  // The callbacks capture this, so the ids are kept for Unsubscribe to remove them before the
  // stage is gone.
  _tip_id = vesk.OnTipNotify.Add([this](const std::string& info) { OnTipNotify(info); });
  _note_id = vesk.OnNoteNotify.Add([this](const std::string& info) { OnNoteNotify(info); });
  _event_id = vesk.OnEventNotify.Add(
      [this](const std::string& name, const data::EventArgs& args) { OnEventNotify(name, args); });
  _subscribed = true;
  BuildPanels();
  _event_manager = std::make_unique<EventManager>(this);
  _event_producer = std::make_unique<EventProducer>(this);
  // Needs _event_manager to exist, since each handler found is handed to it.
  RegisterHandlers();
}

void StageManager::RegisterHandlers() {
  for (const auto name : StageHandlers::kEventNames) {
    const std::string event(name);
    // An event without a maker is skipped, leaving the queue with no handler for it.
    if (auto handler = StageHandlers::Instance().Create(event, *this)) {
      _event_manager->RegisterHandler(event, std::move(handler));
    }
  }
}

engine::GameObject* StageManager::ShowPanel() const { return gameObject().FindChild("ShowPanel"); }

void StageManager::BuildPanels() {
  auto* parent = ShowPanel();
  // Without a "ShowPanel" child the templates are built directly under the stage's own object.
  if (parent == nullptr) parent = &gameObject();
  if (!PopupControl) PopupControl = BuildPanel<tess::PopupControl>(kPopupTemplate, parent);
  if (!FlowControl) FlowControl = BuildPanel<tess::FlowControl>(kFlowTemplate, parent);
}

void StageManager::Unsubscribe() {
  // Makes a second call harmless and leaves the hub alone when Awake never subscribed.
  if (!_subscribed) return;
  auto& vesk = Vesk();
  vesk.OnTipNotify.Remove(_tip_id);
  vesk.OnNoteNotify.Remove(_note_id);
  vesk.OnEventNotify.Remove(_event_id);
  _subscribed = false;
}

void StageManager::OnDestroy() {
  // A later stage may already have put itself here; its pointer must stay.
  if (_instance == this) _instance = nullptr;
  Unsubscribe();
  // A life in play is written once more when the scene goes; without one there is nothing to
  // write, and an empty life must not land in a slot.
  if (_entered) Vesk().Save();
}

void StageManager::BeginEntry() {
  auto& forms = FormManager::Instance();
  forms.Init();
  // The casts give the three panels one common type for the loop. A panel may be null when the
  // layout omits it or its template failed to build.
  for (tess::FormControl* panel : {static_cast<tess::FormControl*>(FlowControl.Get()),
                                   static_cast<tess::FormControl*>(PopupControl.Get()), ResultControl.Get()}) {
    if (panel != nullptr) forms.FormSign(panel);
  }
  _event_manager->Init();
  _event_producer->Init();
}

bool StageManager::StartOld(int index) {
  // Comes before Load because loading can raise "MasterDeath", which must land in a queue that is
  // already reset.
  BeginEntry();
  if (!Vesk().Load(index)) return false;
  _entered = true;
  if (VeskControl) {
    VeskControl->Show();
    VeskControl->ShowReport();
  }
  ResetPanel();
  return true;
}

bool StageManager::StartNew(const std::vector<int>& list) {
  if (list.size() != 3) {
    engine::Log::Error("StartNew needs [slot, story, birth]");
    return false;
  }
  BeginEntry();
  const bool created = Vesk().Create(list[0], list[1], list[2]);
  // A failed creation also clears the flag of an earlier life, so OnDestroy then writes nothing.
  _entered = created;
  if (created && VeskControl) VeskControl->Show();
  ResetPanel();
  return created;
}

bool StageManager::NextYear() {
  try {
    Vesk().NextYear();
    // Reached only when the whole turn ran. After an exception, nothing here rolls back what the
    // turn had already changed.
    return true;
  } catch (const std::exception& error) {
    ReportEventError(error);
    return false;
  }
}

void StageManager::OnTipNotify(const std::string& info) { UIManager::Toast(info); }

void StageManager::OnNoteNotify(const std::string& info) {
  if (VeskControl) VeskControl->ShowNote(info);
}

void StageManager::OnEventNotify(const std::string& name, const data::EventArgs& args) {
  auto info = _event_manager->AllocEvent();
  info->name = name;
  // Copied entry by entry because the queued event can outlive the caller's args.
  for (const auto& [key, value] : args) info->args[key] = value;
  _event_manager->AppendEvent(std::move(info));
  _event_manager->Start();
}

void StageManager::ResetPanel() {
  auto* parent = ShowPanel();
  if (parent == nullptr) return;
  for (auto* panel : parent->GetComponentsInChildren<tess::FormControl>(false)) panel->Hide();
}

}  // namespace tess

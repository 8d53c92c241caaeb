#pragma once
// The stage of one life, on the stage panel of scene "main". It owns the event queue and the
// handlers of the model's events, routes the life hub's tips, notes and events to the screen,
// and enters a life: a saved one (StartOld) or a new one (StartNew). One stage serves every life
// of the process.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "life/EventArgs.h"
#include "ui/FlowControl.h"
#include "ui/FormControl.h"
#include "ui/PopupControl.h"
#include "ui/VeskControl.h"

namespace tess {

namespace data {
class VeskData;
}
class EventManager;
class EventProducer;

class StageManager : public engine::Component {
 public:
  static StageManager* Instance() { return _instance; }

  static constexpr float DayLength = 1;

  // The stage's popup, story panel and result panel: the signed panels, whose being open holds
  // the event queue. Set in the layout; the popup and the story panel are built under
  // "ShowPanel" from their templates when the layout leaves them out.
  engine::Ref<tess::PopupControl> PopupControl;
  engine::Ref<tess::FlowControl> FlowControl;
  engine::Ref<tess::FormControl> ResultControl;
  engine::Ref<tess::VeskControl> VeskControl;  // the main in-life view

  StageManager();
  ~StageManager() override;

  data::VeskData& Vesk() const;
  EventManager& EventMgr() const { return *_event_manager; }
  EventProducer& EventPdr() const { return *_event_producer; }

  // Resumes the life saved in slot index; a life whose master is dead raises "MasterDeath".
  // False, entering nothing, when the saved life is damaged.
  bool StartOld(int index);
  // Creates a life from [save slot, story id, birth id], which raises "MasterStart"; a list of
  // another length is refused. False when the life could not be created.
  bool StartNew(const std::vector<int>& list);
  // One year of the life; an error of the turn is reported as two "error" statistics and gives
  // false.
  bool NextYear();

  void OnTipNotify(const std::string& info);
  void OnNoteNotify(const std::string& info);
  // Queues the event (its arguments copied) and starts the pump.
  void OnEventNotify(const std::string& name, const data::EventArgs& args);
  // Hides every shown dialog of the stage without closing it.
  void ResetPanel();

  static void Fields(engine::FieldList<StageManager>& f);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // What every entry into a life does first: the signed panels and the queue start afresh.
  void BeginEntry();
  void RegisterHandlers();
  void BuildPanels();
  engine::GameObject* ShowPanel() const;
  void Unsubscribe();

  static StageManager* _instance;
  std::unique_ptr<EventManager> _event_manager;
  std::unique_ptr<EventProducer> _event_producer;
  int _tip_id = 0;
  int _note_id = 0;
  int _event_id = 0;
  bool _subscribed = false;
  bool _entered = false;  // a life was loaded or created, so there is one to save
};

}  // namespace tess

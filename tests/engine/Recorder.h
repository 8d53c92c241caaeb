#pragma once
// A test component that writes each hook it gets as "<Tag>.<Hook>" to one shared journal.

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/Ref.h"

class Recorder : public engine::Component {
 public:
  std::string Tag;
  std::string ThrowIn;  // a hook name that throws
  engine::Ref<engine::GameObject> Target;
  engine::Ref<Recorder> Peer;
  int Count = 0;
  float Speed = 0;
  std::vector<int> Numbers;

  static std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
  }
  static void Fields(engine::FieldList<Recorder>& f) {
    f.Add("Tag", &Recorder::Tag)
        .Add("ThrowIn", &Recorder::ThrowIn)
        .Add("Target", &Recorder::Target)
        .Add("Peer", &Recorder::Peer)
        .Add("Count", &Recorder::Count)
        .Add("Speed", &Recorder::Speed)
        .Add("Numbers", &Recorder::Numbers);
  }

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  void Note(const std::string& hook) {
    Journal().push_back(Tag + "." + hook);
    if (hook == ThrowIn) throw std::runtime_error("thrown in " + hook);
  }
};

// Records only the hooks that happen once or on changes, so frame hooks do not crowd the journal.
class QuietRecorder : public Recorder {
 public:
  static void Fields(engine::FieldList<QuietRecorder>& f) { f.Inherit<Recorder>(); }

 protected:
  void Update() override {}
  void LateUpdate() override {}
};

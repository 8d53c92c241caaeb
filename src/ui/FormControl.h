#pragma once
// The base of every dialog panel. A panel lives on an object of a layout and is shown and hidden
// by activating that object, never created by code. Open keeps the opener's parameters and a
// one-shot close action; Close hides the panel and runs that action once. The form manager sees
// every Open and Close, so the event queue can wait for signed panels.
//
// Hook order: OnInit when the object is first active (inside the first Show of a panel that
// starts hidden), OnShow after each Show, OnOpen after each Open's Show, OnHide after each Hide,
// OnClose after each Close's Hide.

#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "ui/ShowParam.h"

namespace tess {

class FormControl : public engine::Component {
 public:
  using CloseEvent = std::function<void()>;

  // Replaces a pending close action without calling it.
  void Open(std::optional<ShowParam> show_param = std::nullopt, CloseEvent close_event = {});
  void Close();
  void Show();
  void Hide();
  bool IsShow() const;
  void Refresh() { OnOpen(); }
  void Init() { OnInit(); }

  // For the close button of a layout. Virtual, so a panel's own OnCloseClick is the one a
  // binding by that name reaches, whichever registration the layout finds first.
  virtual void OnCloseClick() { Close(); }

  const std::optional<ShowParam>& ShowParams() const { return _show_param; }
  // The parameter under key as a T; fallback (and a log line naming the panel) when the opener
  // left it out or stored another type.
  template <class T>
  T GetParam(const std::string& key, T fallback) const {
    if (auto value = GetShowParam<T>(_show_param, key)) return *value;
    LogMissingParam(key);
    return fallback;
  }

  static void Fields(engine::FieldList<FormControl>&) {}

 protected:
  virtual void OnInit() {}
  virtual void OnOpen() {}
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void OnClose() {}

  // Final: creation runs OnInit and destruction leaves the form manager, whatever a panel adds.
  void Awake() final;
  void OnDestroy() final;

  std::optional<ShowParam> _show_param;
  CloseEvent _close_event;

 private:
  void LogMissingParam(const std::string& key) const;
};

}  // namespace tess

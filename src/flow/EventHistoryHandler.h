#pragma once
// "EventHistory": the year's historical events, one popup after another in one event. Each is
// shown only when the world allows it, and confirming it applies it and moves on to the next.

#include "config/ConfIndex.h"
#include "flow/BasicHandler.h"

namespace tess {

struct EventHist;

class EventHistoryHandler : public BasicHandler {
 public:
  using BasicHandler::BasicHandler;

 protected:
  bool OnHandle() override;

 private:
  void OnConfirm(int year, int index, const ConfPtr<EventHist>& hist);
};

}  // namespace tess

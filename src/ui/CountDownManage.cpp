/*
 * Counts whole seconds down by a named invoke that re-arms itself: InitTime schedules the first
 * tick, and StarTime lowers the count, stores it, schedules the next and then calls the listeners.
 * GetRemaining and GetOver read the settings store, while timeStr formats the member. The "yes"
 * mark is separate from the count, so it stays through a new InitTime until SetOverType empties
 * it.
 */
#include "ui/CountDownManage.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Prefs.h"

namespace tess {

ENGINE_COMPONENT(CountDownManage);

namespace {
constexpr const char* kTick = "StarTime";
}

void CountDownManage::Fields(engine::FieldList<CountDownManage>& f) { f.Add("saveKey", &CountDownManage::saveKey); }

void CountDownManage::InitTime(int nTime, ClickEvents nClickEvents) {
  clickEvents.clear();
  if (nClickEvents) clickEvents.emplace_back(next_token_++, std::move(nClickEvents));
  // The store keeps its previous number until the first tick writes this one, so GetRemaining can
  // differ from remainingTime for a second.
  remainingTime = nTime;
  // A second start must not leave the first count ticking beside it.
  CancelInvoke(kTick);
  if (nTime > 0) ScheduleTick();
}

void CountDownManage::ScheduleTick() { Invoke(kTick, 1.0f, [this] { StarTime(); }); }

void CountDownManage::StarTime() {
  auto& prefs = engine::Prefs::Instance();
  remainingTime -= 1;
  prefs.SetInt(SaveStr(), remainingTime);
  if (remainingTime <= 0) {
    prefs.SetString(SaveTStr(), "yes");
  } else {
    ScheduleTick();
  }
  prefs.Save();
  // A listener may remove itself or start a new count.
  const auto listeners = clickEvents;
  // The next tick is already scheduled here, so a listener that calls InitTime cancels it and
  // leaves one count running.
  for (const auto& [token, call] : listeners) {
    if (call) call();
  }
}

int CountDownManage::AddClickEvents(ClickEvents listener) {
  clickEvents.emplace_back(next_token_, std::move(listener));
  return next_token_++;
}

void CountDownManage::RemoveClickEvents(int token) {
  std::erase_if(clickEvents, [token](const auto& entry) { return entry.first == token; });
}

void CountDownManage::SetOverType() {
  auto& prefs = engine::Prefs::Instance();
  prefs.SetString(SaveTStr(), "");
  prefs.Save();
}

bool CountDownManage::GetOver() const { return !engine::Prefs::Instance().GetString(SaveTStr()).empty(); }

int CountDownManage::GetRemaining() const { return engine::Prefs::Instance().GetInt(SaveStr()); }

std::string CountDownManage::timeStr() const { return TimeText(remainingTime); }

std::string CountDownManage::TimeText(int seconds) {
  if (seconds <= 0) return "";
  // 3725 seconds give 3725 / 3600 = 1, 125 / 60 = 2 and 3725 % 60 = 5, so "1:2:5".
  return std::to_string(seconds / 3600) + ":" + std::to_string(seconds % 3600 / 60) + ":" +
         std::to_string(seconds % 60);
}

void CountDownManage::OnDisable() { CancelInvoke(kTick); }

}  // namespace tess

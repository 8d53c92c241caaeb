#pragma once
// A one-second countdown that survives restarts: the seconds left are stored at every tick under
// "Time_" + saveKey, and "Time_t_" + saveKey holds "yes" once it has run out (until SetOverType).
// Its ticks stop while the object is inactive.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldList.h"

namespace tess {

using ClickEvents = std::function<void()>;

class CountDownManage : public engine::Component {
 public:
  static constexpr const char* saveStr = "Time_";
  static constexpr const char* saveStr_Type = "Time_t_";

  std::string saveKey = "currency";
  int remainingTime = 0;

  // Replaces the listeners with nClickEvents and counts nTime seconds (none when nTime <= 0).
  void InitTime(int nTime, ClickEvents nClickEvents);
  void StarTime();

  // More listeners, called after every tick; the token removes one.
  int AddClickEvents(ClickEvents listener);
  void RemoveClickEvents(int token);

  std::string SaveStr() const { return saveStr + saveKey; }
  std::string SaveTStr() const { return saveStr_Type + saveKey; }
  void SetOverType();
  bool GetOver() const;
  int GetRemaining() const;
  // "h:m:s" without leading zeros, "" once nothing is left.
  std::string timeStr() const;
  static std::string TimeText(int seconds);

  static void Fields(engine::FieldList<CountDownManage>& f);

 protected:
  void OnDisable() override;

 private:
  void ScheduleTick();

  std::vector<std::pair<int, ClickEvents>> clickEvents;
  int next_token_ = 1;
};

}  // namespace tess

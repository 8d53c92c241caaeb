#pragma once
// ITimeManager: a calendar that elements follow (day, month and year changes).

#include <cstdint>

#include "foundation/NotifyEvent.h"

namespace tess {

using TimeEvent = NotifyEvent<>;

class ITimeManager {
 public:
  virtual ~ITimeManager() = default;

  virtual int CurrentYear() const = 0;
  virtual int CurrentMonth() const = 0;
  virtual int CurrentDay() const = 0;
  virtual std::int64_t CurrentTime() const = 0;

  virtual TimeEvent& OnDayChange() = 0;
  virtual TimeEvent& OnMonthChange() = 0;
  virtual TimeEvent& OnYearChange() = 0;

  virtual void Init(std::int64_t time) = 0;
  virtual void Init(int year, int month, int day) = 0;

  virtual int GetDayByYear() const = 0;
  virtual int GetDayByYear(int year) const = 0;
  virtual int GetDayByMonth() const = 0;
  virtual int GetDayByMonth(int month) const = 0;
  virtual int GetDayByMonth(int year, int month) const = 0;
  virtual int GetSurplusDay() const = 0;
};

}  // namespace tess

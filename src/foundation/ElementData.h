#pragma once
// ElementData<T>: an element bound to a calendar root; it follows the root's day, month and year
// changes from construction until it is destroyed.

#include <memory>
#include <type_traits>
#include <utility>

#include "foundation/ITimeManager.h"
#include "foundation/NotifyData.h"

namespace tess {

template <typename T>
class ElementData : public NotifyData {
  static_assert(std::is_base_of_v<ITimeManager, T>, "the root of an element is a calendar");

 public:
  explicit ElementData(std::shared_ptr<T> root) : root(std::move(root)) {
    if (!this->root) return;
    day_token_ = this->root->OnDayChange().Add([this] { DayHandle(); });
    month_token_ = this->root->OnMonthChange().Add([this] { MonthHandle(); });
    year_token_ = this->root->OnYearChange().Add([this] { YearHandle(); });
  }
  ~ElementData() override {
    if (!root) return;
    root->OnDayChange().Remove(day_token_);
    root->OnMonthChange().Remove(month_token_);
    root->OnYearChange().Remove(year_token_);
  }
  ElementData(const ElementData&) = delete;
  ElementData& operator=(const ElementData&) = delete;

  const std::shared_ptr<T>& Root() const { return root; }

  virtual void Init() = 0;
  virtual void Reset() = 0;
  virtual void DayHandle() {}
  virtual void MonthHandle() {}
  virtual void YearHandle() {}

 protected:
  std::shared_ptr<T> root;

 private:
  TimeEvent::Token day_token_ = 0;
  TimeEvent::Token month_token_ = 0;
  TimeEvent::Token year_token_ = 0;
};

}  // namespace tess

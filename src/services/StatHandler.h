#pragma once
// Usage statistics: events with or without a value, and panels shown.

#include <string>

#include "services/ServHandler.h"

namespace tess {

class StatHandler : public ServHandler {
 public:
  void Call() override { Back(); }

  virtual void AppendStat(const std::string& key) = 0;
  virtual void AppendStat(const std::string& key, int value) = 0;
  virtual void AppendStat(const std::string& key, const std::string& value) = 0;
  virtual void OpenPanel(const std::string& panel_name) = 0;
  virtual void ClosePanel(const std::string& panel_name) = 0;
};

}  // namespace tess

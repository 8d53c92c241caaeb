#pragma once
// The device login ids.

#include "services/LogData.h"
#include "services/NetHandler.h"

namespace tess {

class LogHandler : public NetHandler {
 public:
  const LogData& GetLogData() const { return log_data_; }

 protected:
  LogData log_data_;
};

}  // namespace tess

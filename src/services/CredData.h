#pragma once
// One row of the credits list.

#include <optional>
#include <string>

#include "foundation/Record.h"

namespace tess {

class CredData {
 public:
  // nullopt when a member is missing or "id" is no int (logged).
  static std::optional<CredData> Parse(const Record& row);

  int ID() const { return id_; }
  const std::string& Name() const { return name_; }
  const std::string& Val() const { return val_; }
  const std::string& Url() const { return url_; }

 private:
  int id_ = 0;
  std::string name_;
  std::string val_;
  std::string url_;
};

}  // namespace tess

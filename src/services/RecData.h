#pragma once
// One recommended game: Code is its Android package name, Prio its weight.

#include <optional>
#include <string>

#include "foundation/Record.h"
#include "services/RowImage.h"

namespace tess {

class RecData {
 public:
  // nullopt when a member is missing or "prio" is no int (logged).
  static std::optional<RecData> Parse(const Record& row);

  const std::string& Url() const { return url_; }
  const std::string& Name() const { return name_; }
  const std::string& Icon() const { return icon_; }
  const std::string& Code() const { return code_; }
  const std::string& Desc() const { return desc_; }
  int Prio() const { return prio_; }
  const RowImage& Image() const { return image_; }

 private:
  std::string url_;
  std::string name_;
  std::string icon_;
  std::string code_;
  std::string desc_;
  int prio_ = 0;
  RowImage image_;
};

}  // namespace tess

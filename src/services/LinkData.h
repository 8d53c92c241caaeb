#pragma once
// One row of the link list; its downloaded icon is kept in Image for the process.

#include <optional>
#include <string>

#include "foundation/Record.h"
#include "services/RowImage.h"

namespace tess {

class LinkData {
 public:
  // nullopt when "name", "icon" or "key" is missing; "path" is optional.
  static std::optional<LinkData> Parse(const Record& row);

  const std::string& Name() const { return name_; }
  const std::string& Icon() const { return icon_; }
  const std::string& Key() const { return key_; }
  const std::string& Path() const { return path_; }
  const RowImage& Image() const { return image_; }

 private:
  std::string name_;
  std::string icon_;
  std::string key_;
  std::string path_;
  RowImage image_;
};

}  // namespace tess

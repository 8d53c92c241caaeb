#pragma once
// One row of the link list; the form caches the downloaded icon in Image.

#include <memory>
#include <optional>
#include <string>

#include "foundation/Record.h"
#include "platform/Image.h"

namespace tess {

class LinkData {
 public:
  // nullopt when "name", "icon" or "key" is missing; "path" is optional.
  static std::optional<LinkData> Parse(const Record& row);

  const std::string& Name() const { return name_; }
  const std::string& Icon() const { return icon_; }
  const std::string& Key() const { return key_; }
  const std::string& Path() const { return path_; }
  const std::shared_ptr<const platform::Image>& Image() const { return image_; }
  void SetImage(std::shared_ptr<const platform::Image> image) { image_ = std::move(image); }

 private:
  std::string name_;
  std::string icon_;
  std::string key_;
  std::string path_;
  std::shared_ptr<const platform::Image> image_;
};

}  // namespace tess

#pragma once
// The downloaded icon of a list row. Every copy of the row shares it, so the copy a form's row
// holds fills the row of the service's list, and the form shows it again without a download.

#include <memory>
#include <utility>

#include "engine/ui/Sprite.h"

namespace tess {

class RowImage {
 public:
  using Picture = std::shared_ptr<const engine::ui::Sprite>;

  // nullptr until the icon was downloaded.
  const Picture& Get() const { return *picture_; }
  void Set(Picture picture) const { *picture_ = std::move(picture); }

 private:
  std::shared_ptr<Picture> picture_ = std::make_shared<Picture>();
};

}  // namespace tess

#pragma once
// The icon of a list row, fetched from its address once: the picture is kept in the writable
// folder under a name taken from the address, so a row shown again (in this form or a later
// one) shows it without a download. A failed download leaves the template's picture.

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace tess {

class RowIcon {
 public:
  // How a failed download is logged: the link list as a note, the game list as an error.
  enum class Failure { Note, Error };

  // Shows the icon of url in image now when it is kept, else starts its download on owner.
  static void Show(engine::Component& owner, engine::Ref<engine::ui::Image> image, const std::string& url,
                   Failure failure);
  // The file the icon of url is kept in.
  static std::string CacheFile(const std::string& url);
  // The kept icon of url as a sprite of image; false when none is kept or it cannot be read.
  static bool ShowKept(engine::ui::Image& image, const std::string& url);
};

}  // namespace tess

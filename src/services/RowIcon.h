#pragma once
// The icon of a list row: downloaded the first time the row is shown and kept in the row's
// image for the process (nothing is written to disk), so a reopened form shows it without a
// download and a new start asks again. A failed download leaves the template's picture.

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "services/RowImage.h"

namespace tess {

class RowIcon {
 public:
  // How a failed download is logged: the link list as a note, the game list as an error.
  enum class Failure { Note, Error };
  // A downloaded picture larger than this on either side is refused before it is decoded.
  static constexpr int kMaxSide = 4096;

  // Shows the row's kept icon in image now, else starts the download of url on owner.
  static void Show(engine::Component& owner, engine::Ref<engine::ui::Image> image, const std::string& url,
                   const RowImage& kept, Failure failure);
};

}  // namespace tess

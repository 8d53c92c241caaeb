#pragma once
// Prepares the glyphs of a character list at start, and after each rebuild of the font's glyph
// atlas tells every text of the scene to rebuild its glyphs, once per frame at most.

#include <string>

#include "engine/Component.h"
#include "engine/FieldList.h"

namespace tess {

class FontControl : public engine::Component {
 public:
  std::string MainFont;  // the font file; empty: the engine's font
  std::string FontInit;  // text resource with the characters to prepare

  bool Dirty() const { return _dirty_flag; }

  static void Fields(engine::FieldList<FontControl>& f);

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  bool _dirty_flag = false;
  int _listener = -1;
};

}  // namespace tess

#pragma once
// LanguageTool: turns a language key into the text players read, in the current script, from the
// table lang_info. A key without a row is shown as itself, so a missing text is visible but
// harmless; a row whose text is "" shows "".

#include <string>
#include <string_view>

#include "config/LanguageKind.h"

namespace tess {

class LanguageTool {
 public:
  static std::string Get(std::string_view key);
  // Takes the stored choice ("Language") when there is one.
  static void Init();
  // Switches the script and stores the choice at once.
  static void Set(LanguageKind kind);
  static int Kind() { return _kind; }
  // Test seam: back to the default script, nothing stored.
  static void Reset() { _kind = static_cast<int>(LanguageKind::SChinese); }

  static constexpr std::string_view _save = "Language";

 private:
  static inline int _kind = static_cast<int>(LanguageKind::SChinese);
};

}  // namespace tess

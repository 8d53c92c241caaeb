#pragma once
// LanguageKind: the script display texts are shown in; any other stored value shows keys.

namespace tess {

enum class LanguageKind : int { SChinese = 1, TChinese = 2 };

}  // namespace tess

/*
 * Display text is chosen by one process-wide script setting, which Init loads from the preferences
 * and Set writes back to them.
 */
#include "config/LanguageTool.h"

#include "config/ConfManager.h"
#include "engine/Prefs.h"

namespace tess {

std::string LanguageTool::Get(std::string_view key) {
  const auto& texts = ConfManager::Instance().LangInfos;
  const auto found = texts.find(key);
  if (found == texts.end() || !found->second) return std::string(key);
  // _kind is a plain int because Init takes the stored number unchecked; a stored 7 lands in
  // default and shows the key.
  switch (_kind) {
    case static_cast<int>(LanguageKind::SChinese):
      return found->second->schinese;
    case static_cast<int>(LanguageKind::TChinese):
      return found->second->tchinese;
    default:
      return std::string(key);
  }
}

void LanguageTool::Init() {
  auto& prefs = engine::Prefs::Instance();
  if (prefs.HasKey(_save)) _kind = prefs.GetInt(_save);
}

void LanguageTool::Set(LanguageKind kind) {
  _kind = static_cast<int>(kind);
  auto& prefs = engine::Prefs::Instance();
  prefs.SetInt(_save, _kind);
  prefs.Save();
}

}  // namespace tess

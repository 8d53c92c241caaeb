#include "ui/FontControl.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneManager.h"
#include "engine/Resources.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace tess {

ENGINE_COMPONENT(FontControl);

void FontControl::Fields(engine::FieldList<FontControl>& f) {
  f.Add("MainFont", &FontControl::MainFont);
  f.Add("FontInit", &FontControl::FontInit);
}

void FontControl::Awake() {
  using engine::ui::Font;
  // No font named: the characters are prepared in the engine's own font.
  if (!FontInit.empty()) {
    if (!MainFont.empty()) Font::Use(MainFont);
    Font::RequestCharactersInTexture(engine::Resources::LoadText(FontInit));
  }
  // The engine has one font, so every rebuild concerns it.
  _listener = Font::OnTextureRebuilt([this] { _dirty_flag = true; });
}

void FontControl::OnDestroy() {
  if (_listener >= 0) engine::ui::Font::RemoveListener(_listener);
  _listener = -1;
}

void FontControl::LateUpdate() {
  if (!_dirty_flag) return;
  _dirty_flag = false;
  for (engine::GameObject* root : engine::SceneManager::RootObjects()) {
    for (auto* text : root->GetComponentsInChildren<engine::ui::Text>(true)) text->FontTextureChanged();
  }
}

}  // namespace tess

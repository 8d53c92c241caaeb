/*
 * Builds the advert screen under the canvas and destroys it again; the caller keeps the reference
 * between Open and Close.
 */
#include "services/AdvertScreen.h"

#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tess {

namespace {

// Anchors on opposite corners with no extra size and no offset make the rect cover its parent.
void Stretch(engine::RectTransform& rect) {
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
}

}  // namespace

engine::GameObject* AdvertScreen::Open(const std::string& title) {
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  if (canvas == nullptr) return nullptr;
  engine::GameObject* screen = engine::GameObject::Create(kName, canvas);
  Stretch(screen->transform());
  screen->AddComponent<engine::ui::Image>()->SetColor({0.05f, 0.05f, 0.08f, 0.92f});
  engine::GameObject* label = engine::GameObject::Create("Title", screen);
  Stretch(label->transform());
  auto* text = label->AddComponent<engine::ui::Text>();
  text->SetText(title);
  text->SetFontSize(40);
  text->SetAlignment(engine::ui::Text::Anchor::MiddleCenter);
  text->SetColor({1, 1, 1, 1});
  screen->SetAsLastSibling();
  return screen;
}

// Works on an empty reference too, and leaves it null in each case, so a second Close does
// nothing.
void AdvertScreen::Close(engine::Ref<engine::GameObject>& screen) {
  if (engine::GameObject* shown = screen.Get()) engine::GameObject::Destroy(shown);
  screen = nullptr;
}

}  // namespace tess

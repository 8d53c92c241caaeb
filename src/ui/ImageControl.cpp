#include "ui/ImageControl.h"

#include "engine/ComponentRegistry.h"

namespace tess {

ENGINE_COMPONENT(ImageControl);

void ImageControl::Fields(engine::FieldList<ImageControl>& f) {
  f.Add("ShowImage", &ImageControl::ShowImage);
  f.Add("ShowSprites", &ImageControl::ShowSprites);
}

void ImageControl::OnEnable() {
  // Without pictures there is nothing to show; no routine is started for it.
  if (!ShowSprites.empty()) _routine = StartCoroutine(SlideShow());
}

void ImageControl::OnDisable() {
  if (_routine) StopCoroutine(_routine);
  _routine = {};
}

engine::Routine ImageControl::SlideShow() {
  const engine::WaitForSeconds step{0.1f};
  // Alpha in hundredths, so sixty steps come back to exactly 0.4.
  int alpha = 40;
  const auto paint = [this](int hundredths) {
    if (auto* image = ShowImage.Get()) image->SetColor({1, 1, 1, static_cast<float>(hundredths) / 100.0f});
  };
  paint(alpha);
  for (std::size_t index = 0;; ++index) {
    if (ShowSprites.empty()) co_return;  // emptied while showing
    index %= ShowSprites.size();
    if (auto* image = ShowImage.Get()) image->SetSprite(ShowSprites[index]);
    for (int i = 0; i < 60; ++i) {
      co_yield step;
      alpha += i < 30 ? 1 : -1;
      paint(alpha);
    }
  }
}

}  // namespace tess

#include "screens/TextFitCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Text.h"

namespace flow_test {

TextFitCheck::TextFitCheck(int width, int height) : width_(width), height_(height) {}

void TextFitCheck::Check(const std::string& screen) {
  const engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  for (const auto* text : canvas->GetComponentsInChildren<engine::ui::Text>()) {
    if (!text->isActiveAndEnabled() || text->allowCut() || !text->wasCut()) continue;
    const std::string path = text->gameObject().Path();
    // One report for a text however many screens show it.
    if (!reported_.insert(path + '\n' + text->text()).second) continue;
    ++cuts_;
    ADD_FAILURE() << width_ << "x" << height_ << ", " << screen << ": " << path << " is cut: \""
                  << text->text() << "\"";
  }
  if (seen_.insert(screen).second) Keep(screen);
}

void TextFitCheck::Keep(const std::string& screen) const {
  std::string name = screen;
  std::replace(name.begin(), name.end(), '/', '-');
  const auto folder = std::filesystem::path(TESS_BUILD_DIR) / "screens" /
                      (std::to_string(width_) + "x" + std::to_string(height_));
  std::filesystem::create_directories(folder);
  engine::ui::DrawList frame;
  engine::ui::CanvasRenderer::Build(frame);
  engine::sdl::OffscreenTarget target(width_, height_);  // letterboxed like the window
  target.Draw(frame);
  EXPECT_TRUE(target.SavePng((folder / (name + ".png")).string())) << screen;
}

}  // namespace flow_test

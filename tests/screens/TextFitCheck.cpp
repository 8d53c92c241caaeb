/*
 * Finds the Text components under the object named Canvas that were cut, and turns each into a
 * non-fatal failure, so one run can list them all. Check takes the current cuts from Cuts, drops
 * those already in reported_, and on a screen name's first visit has Keep redraw the UI off screen
 * into a PNG. Both sets live as long as the checker, so one instance has to serve a whole sweep.
 */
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

std::vector<std::string> TextFitCheck::Cuts() {
  std::vector<std::string> out;
  const engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  if (canvas == nullptr) return out;
  for (const auto* text : canvas->GetComponentsInChildren<engine::ui::Text>()) {
    if (!text->isActiveAndEnabled() || text->allowCut() || !text->wasCut()) continue;
    out.push_back(text->gameObject().Path() + ": \"" + text->text() + "\"");
  }
  return out;
}

void TextFitCheck::Check(const std::string& screen) {
  for (const std::string& cut : Cuts()) {
    // One report for a text however many screens show it.
    if (!reported_.insert(cut).second) continue;
    ++cuts_;
    ADD_FAILURE() << width_ << "x" << height_ << ", " << screen << ": cut text at " << cut;
  }
  if (seen_.insert(screen).second) Keep(screen);
}

void TextFitCheck::Keep(const std::string& screen) const {
  std::string name = screen;
  // Screen names such as "Figure/popup" hold a slash that would read as a subfolder, which nothing
  // here creates; the picture becomes Figure-popup.png.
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

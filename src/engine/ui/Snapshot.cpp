/*
 * Builds a layout into live objects and renders the current UI off screen, as a PNG file or as
 * pixels. Show prepares the scene; SavePng and ReadRgb each draw it afresh, so they reflect its
 * state at the time of the call.
 */
#include "engine/ui/Snapshot.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/CanvasRenderer.h"

namespace engine::ui {

namespace {
std::shared_ptr<const Layout> ReadLayout(std::string_view layout) {
  // Only a name ending in .json is read as a file path; others are looked up as resources.
  if (!layout.ends_with(".json")) return Resources::LoadLayout(layout);
  std::ifstream in{std::string(layout)};
  if (!in) {
    Log::Error("cannot read " + std::string(layout));
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Layout::Parse(text.str(), std::string(layout));
}

sdl::OffscreenTarget Draw() {
  DrawList list;
  // Must come first, as the target takes its size from the list.
  CanvasRenderer::Build(list);
  // Rounds to the nearest pixel; a plain cast would turn 719.6 into 719.
  sdl::OffscreenTarget target(static_cast<int>(std::lround(list.width)),
                              static_cast<int>(std::lround(list.height)));
  target.Draw(list);
  return target;
}
}  // namespace

GameObject* Snapshot::Show(std::string_view layout) {
  const auto parsed = ReadLayout(layout);
  if (!parsed) return nullptr;
  GameObject* built = GameObject::Instantiate(*parsed);
  if (built == nullptr) return nullptr;
  // A layout that brings its own canvas needs no wrapper.
  if (built->GetComponent<Canvas>() != nullptr) return built;
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<GraphicRaycaster>();
  canvas->transform().SetSizeDelta(canvas->GetComponent<Canvas>()->referenceResolution);
  built->SetParent(canvas);
  // The caller gets the layout's root, not the canvas created around it.
  return built;
}

bool Snapshot::SavePng(const std::string& file) { return Draw().SavePng(file); }

std::vector<std::uint8_t> Snapshot::ReadRgb(int& width, int& height) {
  const sdl::OffscreenTarget target = Draw();
  width = target.Width();
  height = target.Height();
  return target.ReadRgb();
}

}  // namespace engine::ui

/*
 * Reads and writes the screen record held by the shared UiSystem, so this class has no state of
 * its own.
 */
#include "engine/ui/Screen.h"

#include <algorithm>

#include "engine/ui/UiSystem.h"

namespace engine::ui {

int Screen::width() { return UiSystem::Get().screen.width; }
int Screen::height() { return UiSystem::Get().screen.height; }

void Screen::SetSize(int width, int height) {
  auto& s = UiSystem::Get().screen;
  // A size of 0 or less becomes 1, so dividing by it stays possible.
  s.width = std::max(1, width);
  s.height = std::max(1, height);
}

int Screen::targetFrameRate() { return UiSystem::Get().screen.target_frame_rate; }
void Screen::SetTargetFrameRate(int fps) { UiSystem::Get().screen.target_frame_rate = fps; }
bool Screen::keepAwake() { return UiSystem::Get().screen.keep_awake; }
void Screen::SetKeepAwake(bool awake) { UiSystem::Get().screen.keep_awake = awake; }

}  // namespace engine::ui

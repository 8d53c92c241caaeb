#pragma once
// Screen facts for code that scales to the device: the pixel size of the window (or of the
// off-screen target), the frame rate the loop aims at, and whether the screen stays awake.

namespace engine::ui {

class Screen {
 public:
  static int width();
  static int height();
  // Set by the front end when the window opens or is resized.
  static void SetSize(int width, int height);
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool keepAwake();
  static void SetKeepAwake(bool awake);
};

}  // namespace engine::ui

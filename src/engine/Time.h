#pragma once
// The frame clock. Game time advances only through Engine::Step, so tests drive it exactly.

#include <cstdint>

namespace engine {

class Time {
 public:
  // Frames stepped so far (the frame being stepped counts).
  static std::int64_t frameCount();
  // Seconds of the frame being stepped.
  static float deltaTime();
  // Game time in seconds at the frame being stepped; the sum of every step.
  static double time();
};

}  // namespace engine

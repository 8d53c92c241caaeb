/*
 * Reads the frame counter, step length and game time from the shared engine state.
 */
#include "engine/Time.h"

#include "engine/EngineState.h"

namespace engine {

std::int64_t Time::frameCount() { return Engine::Instance().state().frame; }
float Time::deltaTime() { return Engine::Instance().state().delta; }
double Time::time() { return Engine::Instance().state().time; }

}  // namespace engine

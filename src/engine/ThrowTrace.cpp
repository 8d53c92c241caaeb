#include "engine/ThrowTrace.h"

#include <dlfcn.h>

#include <array>
#include <boost/stacktrace.hpp>
#include <sstream>

namespace {

constexpr std::size_t kMaxFrames = 64;
thread_local std::array<boost::stacktrace::frame::native_frame_ptr_t, kMaxFrames> lastFrames;
thread_local std::size_t lastCount = 0;

// The compiler's own declaration of the runtime's throw takes the type as void*.
using CxaThrow = void (*)(void*, void*, void (*)(void*));

CxaThrow RealThrow() {
  static const auto real = reinterpret_cast<CxaThrow>(dlsym(RTLD_NEXT, "__cxa_throw"));
  return real;
}

}  // namespace

// Every throw passes here on its way to the C++ runtime.
extern "C" void __cxa_throw(void* thrown, void* type, void (*destroy)(void*)) {
  lastCount = boost::stacktrace::safe_dump_to(1, lastFrames.data(), sizeof lastFrames);
  RealThrow()(thrown, type, destroy);
  __builtin_unreachable();
}

namespace engine {

std::string ThrowTrace::Last() {
  if (lastCount == 0) return {};
  const auto trace = boost::stacktrace::stacktrace::from_dump(lastFrames.data(), lastCount * sizeof lastFrames[0]);
  std::ostringstream text;
  text << trace;
  return text.str();
}

}  // namespace engine

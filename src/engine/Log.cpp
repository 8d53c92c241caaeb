#include "engine/Log.h"

#include <cstdio>

namespace engine {

namespace {
void Write(const char* level, std::string_view text) {
  std::fprintf(stderr, "[%s] %.*s\n", level, static_cast<int>(text.size()), text.data());
}
}  // namespace

void Log::Info(std::string_view text) { Write("info", text); }
void Log::Warning(std::string_view text) { Write("warn", text); }
void Log::Error(std::string_view text) { Write("error", text); }

}  // namespace engine

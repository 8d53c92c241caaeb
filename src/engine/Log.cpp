/*
 * Writes a time-stamped line to stderr and to a file, then passes the bare text to a hook. The
 * state sits in one LogState, and its mutex covers the writing, so lines from several threads do
 * not mix. The file is opened by the first Write, and a failed attempt is not repeated until
 * ResetForTests.
 */
#include "engine/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>
#include <optional>

#include "engine/DataFolder.h"

namespace engine {

namespace {

struct LogState {
  std::mutex mutex;
  std::optional<std::ofstream> file;
  bool fileTried = false;
  bool quiet = false;
  Log::Hook hook;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(Log::Level level) {
  switch (level) {
    case Log::Level::Info: return "info";
    case Log::Level::Warning: return "warn";
    case Log::Level::Error: return "error";
  }
  return "?";
}

std::string TimeStamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

// A log that grows past this is moved aside once at open, so it never fills the device.
constexpr std::uintmax_t kMaxLogBytes = 4u << 20;

void OpenFile(LogState& state) {
  state.fileTried = true;
  const auto path = DataFolder::Path() / "log.txt";
  std::error_code ec;
  // file_size returns the largest possible value on failure, so without the test of ec a missing
  // file would count as over 4 MiB (4u << 20 is 4194304 bytes).
  if (std::filesystem::file_size(path, ec) > kMaxLogBytes && !ec) {
    std::filesystem::rename(path, DataFolder::Path() / "log.old.txt", ec);
  }
  std::ofstream file(path, std::ios::app);
  if (file) state.file = std::move(file);
}

}  // namespace

void Log::Write(Level level, std::string_view text) {
  auto& state = State();
  Hook hook;
  {
    const std::lock_guard lock(state.mutex);
    if (!state.fileTried) OpenFile(state);
    const std::string line = TimeStamp() + " [" + LevelName(level) + "] " + std::string(text) + "\n";
    // Quiet mode holds back info and warnings; errors still reach stderr.
    if (!state.quiet || level == Level::Error) std::fputs(line.c_str(), stderr);
    if (state.file) {
      *state.file << line;
      state.file->flush();
    }
    // Called from a copy after the lock is released, so a hook may itself log or call SetHook
    // without a deadlock.
    hook = state.hook;
  }
  if (hook) hook(level, text);
}

void Log::Info(std::string_view text) { Write(Level::Info, text); }
void Log::Warning(std::string_view text) { Write(Level::Warning, text); }
void Log::Error(std::string_view text) { Write(Level::Error, text); }

Log::Hook Log::SetHook(Hook hook) {
  auto& state = State();
  const std::lock_guard lock(state.mutex);
  // After the swap, hook holds the previous one.
  std::swap(state.hook, hook);
  return hook;
}

void Log::SetQuiet(bool quiet) {
  auto& state = State();
  const std::lock_guard lock(state.mutex);
  state.quiet = quiet;
}

void Log::ResetForTests() {
  auto& state = State();
  const std::lock_guard lock(state.mutex);
  state.file.reset();
  state.fileTried = false;
}

}  // namespace engine

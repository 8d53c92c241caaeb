#pragma once
// The shared TestEngine with what the tool tests add: a fresh HTTP client, every log line with
// its level, and stepping in real time too, for replies from a real socket.

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "platform/HttpClient.h"
#include "support/TestEngine.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class ToolTestEngine {
 public:
  ToolTestEngine() {
    platform::HttpClient::ResetInstance();
    engine::Log::SetQuiet(true);
    previous_ = engine::Log::SetHook([this](engine::Log::Level level, std::string_view text) {
      lines_.emplace_back(level, std::string(text));
    });
  }
  ~ToolTestEngine() {
    platform::HttpClient::ResetInstance();
    engine::Log::SetHook(std::move(previous_));
    engine::Log::SetQuiet(false);
  }
  ToolTestEngine(const ToolTestEngine&) = delete;
  ToolTestEngine& operator=(const ToolTestEngine&) = delete;

  const std::filesystem::path& Folder() const { return engine_.dataDir(); }
  void Step(int frames = 1) { engine_.StepFrames(frames); }
  // Steps frames, with a short real pause each, until done holds or the limit passes.
  bool StepUntil(const std::function<bool()>& done,
                 std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    return engine_.StepUntilReal(done, std::chrono::duration<double>(limit).count());
  }
  int Count(engine::Log::Level level) const {
    int n = 0;
    for (const auto& [l, text] : lines_) n += l == level ? 1 : 0;
    return n;
  }
  const std::vector<std::pair<engine::Log::Level, std::string>>& Lines() const { return lines_; }
  void ClearLines() { lines_.clear(); }

 private:
  TestEngine engine_;
  engine::Log::Hook previous_;
  std::vector<std::pair<engine::Log::Level, std::string>> lines_;
};

}  // namespace testing_support

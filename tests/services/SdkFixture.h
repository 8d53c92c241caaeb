/*
 * Gives each service test its own engine, asset folder and handler journal, and puts the
 * process-wide singletons back afterwards. A test writes the two resources and initialises through
 * Start, then drives the manager and its controller and reads the results from the journal or the
 * engine's log lines.
 */
#pragma once
// A fresh engine and framework for one service test, with the "flow" and "chnl" resources
// written into a temporary asset folder of this process.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "foundation/ToolTestEngine.h"
#include "services/ChnlControl.h"
#include "services/SdkManager.h"
#include "services/FakeHandlers.h"

namespace testing_support {

class SdkFixture : public ::testing::Test {
 protected:
  SdkFixture() {
    tess::SdkManager::ResetInstance();
    FakeJournal::Clear();
    assets_ = engine_.Folder() / "assets";
    std::filesystem::create_directories(assets_);
    engine::Resources::SetRoot(assets_);
  }
  ~SdkFixture() override {
    engine::Engine::ResetInstance();
    tess::SdkManager::ResetInstance();
    engine::Resources::SetRoot({});
    FakeJournal::Clear();
  }

  void WriteResource(std::string_view name, std::string_view text) {
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // anything reads it. Clearing the cache makes a rewritten resource count.
    std::ofstream(assets_ / (std::string(name) + ".json")) << text;
    engine::Resources::ClearCache();
  }
  // Writes both resources and runs Init.
  tess::SdkManager& Start(std::string_view flow, std::string_view chnl) {
    WriteResource("flow", flow);
    WriteResource("chnl", chnl);
    tess::SdkManager::Instance().Init();
    return tess::SdkManager::Instance();
  }
  tess::SdkManager& sdk() { return tess::SdkManager::Instance(); }
  // Needs a controller, so call it only after an Init that created one.
  tess::ChnlControl& ctrl() { return *tess::ChnlControl::Instance(); }
  bool Logged(engine::Log::Level level, std::string_view part) const {
    for (const auto& [l, text] : engine_.Lines()) {
      if (l == level && text.find(part) != std::string::npos) return true;
    }
    return false;
  }

  // Declared before assets_, and built before the constructor body asks it for its folder.
  ToolTestEngine engine_;
  std::filesystem::path assets_;
};

}  // namespace testing_support

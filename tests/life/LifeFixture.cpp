/*
 * Builds and tears down the surroundings of a life test and records what the model reports. SetUp
 * starts the engine, loads the configuration and then makes a new data root. Subscribers append
 * tips, notes and events to the fixture's lists, which tests read directly or take.
 */
#include "life/LifeFixture.h"

#include <algorithm>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "life/DataManager.h"
#include "life/VeskData.h"
#include "support/TestEngine.h"

namespace tess::data::testing {

struct LifeTest::Env {
  explicit Env(const std::string& assets) : engine(assets) {}
  TestEngine engine;
};

LifeTest::LifeTest(std::string asset_dir, int story)
    : asset_dir_(std::move(asset_dir)), story_(story) {}

// Defined here, where Env is complete, because unique_ptr needs the full type to delete it.
LifeTest::~LifeTest() = default;

void LifeTest::SetUp() {
  env_ = std::make_unique<Env>(asset_dir_);
  // Hooked before loading, so that load errors reach the list checked below.
  engine::Log::SetHook([this](engine::Log::Level level, std::string_view text) {
    if (level == engine::Log::Level::Error) errors.emplace_back(text);
  });
  ConfManager::ResetInstance();
  LanguageTool::Reset();
  auto& conf = ConfManager::Instance();
  conf.LoadStartup();
  conf.LoadStory(story_);
  ASSERT_TRUE(errors.empty()) << errors.front();
  DataManager::ResetInstance();
  Subscribe();
}

void LifeTest::TearDown() {
  DataManager::ResetInstance();
  ConfManager::ResetInstance();
  // The hook captures this, so it must not outlive the fixture.
  engine::Log::SetHook(nullptr);
  env_.reset();
}

VeskData& LifeTest::Vesk() const { return DataManager::Instance().VeskData(); }

void LifeTest::Restart() {
  DataManager::ResetInstance();
  engine::Prefs::ResetInstance();
  TakeEvents();
  tips.clear();
  notes.clear();
  // The new data root has none of the earlier subscribers.
  Subscribe();
}

void LifeTest::Subscribe() {
  auto& vesk = Vesk();
  vesk.OnTipNotify.Add([this](const std::string& tip) { tips.push_back(tip); });
  vesk.OnNoteNotify.Add([this](const std::string& note) { notes.push_back(note); });
  vesk.OnEventNotify.Add([this](const std::string& name, const EventArgs& args) {
    events.push_back(name);
    event_args.push_back(args);
  });
}

std::vector<std::string> LifeTest::TakeEvents() {
  auto out = std::move(events);
  events.clear();
  // The arguments go with the names, so a test must read event_args before taking the events.
  event_args.clear();
  return out;
}

void LifeTest::StepFrames(int frames) { env_->engine.StepFrames(frames); }

int LifeTest::CountEvent(const std::string& name) const {
  return static_cast<int>(std::count(events.begin(), events.end(), name));
}

}  // namespace tess::data::testing

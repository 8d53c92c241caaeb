/*
 * Holds the data root in a function-local slot that Instance() fills on first use and refills
 * after a reset. Loading runs as a coroutine on the caller's component: it initialises the account
 * data, yields once and then calls the end callback if one was given.
 */
#include "life/DataManager.h"

#include "engine/Component.h"
#include "engine/Routine.h"

#include "life/SpaceData.h"
#include "life/StoryData.h"
#include "life/VeskData.h"

namespace tess::data {

namespace {
std::unique_ptr<DataManager>& Slot() {
  static std::unique_ptr<DataManager> instance;
  return instance;
}
}  // namespace

DataManager::DataManager(Key)
    : space_data_(std::make_unique<data::SpaceData>()),
      vesk_data_(std::make_unique<data::VeskData>()),
      story_data_(std::make_unique<data::StoryData>()) {}

// Defined here because unique_ptr needs the held types complete to delete them.
DataManager::~DataManager() = default;

DataManager& DataManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<DataManager>(Key{});
  return *slot;
}

void DataManager::ResetInstance() { Slot().reset(); }

namespace {
engine::Routine LoadAccount(data::SpaceData& space, std::function<void()> end) {
  space.Init();
  co_yield nullptr;
  if (end) end();
}
}  // namespace

void DataManager::AsyncLoad(engine::Component& behaviour, std::function<void()> end) {
  behaviour.StartCoroutine(LoadAccount(*space_data_, std::move(end)));
}

}  // namespace tess::data

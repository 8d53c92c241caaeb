#pragma once

#include <functional>
#include <memory>

namespace engine {
class Component;
}

namespace tess::data {

class SpaceData;
class VeskData;
class StoryData;

// The data root: the account profile, the current life and the story history, for the whole run.
class DataManager {
 public:
  static DataManager& Instance();
  // Tests start again from a fresh root; nobody may hold references into the old one.
  static void ResetInstance();

  data::SpaceData& SpaceData() const { return *space_data_; }
  data::VeskData& VeskData() const { return *vesk_data_; }
  data::StoryData& StoryData() const { return *story_data_; }

  // Loads the account at start-up on the given behaviour, then calls end (may be empty).
  void AsyncLoad(engine::Component& behaviour, std::function<void()> end);

  struct Key {
    explicit Key() = default;
  };
  explicit DataManager(Key);
  ~DataManager();

 private:
  std::unique_ptr<data::SpaceData> space_data_;
  std::unique_ptr<data::VeskData> vesk_data_;
  std::unique_ptr<data::StoryData> story_data_;
};

}  // namespace tess::data

#pragma once
// A save section that is one int, stored as a settings int under the slot prefix + name
// (the life's "year", "born" and "story").
//   StorageInt year(&life, store, "year");
//   year.Init(1200);          // sets and marks changed, always
//   year.SetValue(1201);      // marks changed only when the value differs
//   year.Save();              // queues "<slot>_year" when changed

#include "storage/StorageData.h"

namespace tess::data {

class StorageInt : public StorageData {
 public:
  StorageInt(VeskData* main, StorageMgr& store, std::string key);

  int Value() const { return value; }
  void SetValue(int new_value);
  void Init(int new_value);

  void Load() override;
  void Save() override;
  void Init(const Record&) override {}
  std::optional<Record> Pack() const override { return std::nullopt; }

 private:
  int value = 0;
};

}  // namespace tess::data

#pragma once
// Base of a saved section of a life ("world", "family", "master", ...), stored under the slot
// prefix + the section name by the life's StorageMgr.
//
// A section starts marked changed. Every writer of a section calls Change() after changing it.
//   Load(): reads the stored JSON object and hands it to Init; a missing or unreadable text
//           leaves the section as it is in memory (and its flag as it was). A stored text that
//           is not a JSON object is kept under "<key>.damaged" first and Damaged() tells so.
//   Save(): only when changed: Pack() and queue it; the flag clears once it is queued. A section
//           whose record cannot be written as text stays changed (error logged).
// Subclasses implement Init(record) and Pack(); Pack may give nothing, which writes nothing.
//
//   class WorldData : public StorageData {
//    public:
//     WorldData(VeskData& main, StorageMgr& store) : StorageData(&main, store, "world") {}
//     void Init(const Record& table) override;
//     std::optional<Record> Pack() const override;
//   };

#include "foundation/Record.h"

#include <optional>
#include <string>

namespace tess::data {

class StorageMgr;
class VeskData;

class StorageData {
 public:
  virtual ~StorageData() = default;
  StorageData(const StorageData&) = delete;
  StorageData& operator=(const StorageData&) = delete;

  virtual void Load();
  virtual void Save();
  virtual void Change() { flag = true; }
  virtual void Init(const Record& table) = 0;
  virtual std::optional<Record> Pack() const = 0;

  const std::string& Key() const { return key; }
  bool Changed() const { return flag; }
  // Whether the last Load found the section stored but unreadable.
  bool Damaged() const { return damaged; }
  VeskData* Main() const { return main; }

 protected:
  // `main` is the owning life (may be null where a section is used on its own); `store` is the
  // life's save store, which must outlive the section.
  StorageData(VeskData* main, StorageMgr& store, std::string key);

  StorageMgr& Store() const { return store; }

  VeskData* main;
  std::string key;
  bool flag = true;
  bool damaged = false;

 private:
  StorageMgr& store;
};

}  // namespace tess::data

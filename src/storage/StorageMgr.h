#pragma once
// The save store of one life slot, over the engine's settings store (engine::Prefs).
//
// Every key of a slot carries the prefix index + "_" ("0_year", "0_master", ...). The store keeps
// the list of every full key it ever wrote for the slot under head + "keys" (a JSON array of
// texts; the list never names itself), so a slot can be erased key by key.
//
// Writes are queued, not written: SaveInt/SaveFloat/SaveString put a pending write in a queue;
// a key written again before the flush keeps its place in the queue and only takes the new
// value. ForceSave hands every pending write to the settings store in first-queued order and
// then makes them durable with one explicit Prefs save (one transaction), so after a crash a
// slot holds either everything of a ForceSave or nothing of it.
//
//   StorageMgr store;
//   store.Init(0, /*create=*/true);          // new life in slot 0: erases the old one
//   store.SaveInt("year", 1200);
//   store.SaveTable("master", record);       // JSON text of an object record
//   store.ForceSave();                       // now "0_year", "0_master", "0_keys" are durable
//   StorageMgr::Exist(0);                    // true
//   store.LoadTable("master");               // reads the stored text, not the queue
//
// Loads read the settings store directly and never consult pending writes.

#include "foundation/Record.h"

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tess::data {

class StorageMgr {
 public:
  static constexpr std::string_view keys_str = "keys";

  enum class StorageType { Int = 0, Float = 1, String = 2 };

  // One pending write. The full key is fixed at creation; writing the key again replaces type
  // and value together.
  struct StorageUnit {
    StorageType type;
    std::string key;
    std::variant<int, float, std::string> obj;
  };

  StorageMgr() = default;

  // Makes `index` the current slot and forgets known keys and pending writes. With `create` the
  // slot's stored data is erased by the next ForceSave, in its transaction (a new Init before it
  // erases nothing); otherwise the stored key list is read.
  void Init(int index, bool create);
  // Whether a life is stored in slot `index` (its key list exists); any slot, not only the current.
  static bool Exist(int index);
  // Erases the current slot's stored data; known keys and pending writes stay in memory.
  void Delete();

  int Index() const { return index; }
  const std::string& Head() const { return head; }

  // Reads of head + key straight from the settings store.
  std::string LoadString(std::string_view key) const;
  std::optional<Record> LoadTable(std::string_view key) const;  // only a JSON object
  std::optional<Record> LoadArray(std::string_view key) const;  // only a JSON array
  int LoadInt(std::string_view key) const;
  // Whether the settings store holds head + key, of any kind; and as an int.
  bool HasStored(std::string_view key) const;
  bool HoldsInt(std::string_view key) const;
  // Keeps the stored value of head + key, which cannot be read, under head + key + ".damaged"
  // (or ".damaged2", ...: an earlier kept copy is never replaced) outside the slot's key list,
  // so no later save or erase of the slot loses it; logs slot, section and what was found.
  void KeepDamaged(std::string_view key) const;
  float LoadFloat(std::string_view key) const;
  std::int64_t LoadLong(std::string_view key) const;

  // Queued writes of head + key.
  void SaveInt(std::string_view key, int value);
  void SaveFloat(std::string_view key, float value);
  void SaveString(std::string_view key, std::string value);
  void SaveLong(std::string_view key, std::int64_t value);
  // Queue the JSON text of the record. False (and nothing queued, an error logged) when the
  // record cannot be written as text; true when queued or when there is no record.
  bool SaveTable(std::string_view key, const std::optional<Record>& value);
  bool SaveArray(std::string_view key, const std::optional<Record>& value);
  // Registers a full key in the slot's key list; queues the list when the key is new.
  void SaveKey(const std::string& full_key);
  // Every pending write to the settings store in queue order, then `with` (more writes of the
  // same save, such as the story history), then one durable save. False when the settings store
  // refused the save (it logs why and keeps the writes for its next save).
  bool ForceSave(const std::function<void()>& with = {});

  // Whether some known key of the slot contains `part`.
  bool ContainKey(std::string_view part) const;

  // Pending writes in queue order (for inspection).
  const std::vector<StorageUnit>& Pending() const { return unit_list; }
  const tsl::ordered_set<std::string>& Keys() const { return keys; }

 private:
  std::optional<Record> LoadJson(std::string_view key, bool want_object) const;
  bool SaveJson(std::string_view key, const std::optional<Record>& value);
  void Queue(StorageType type, std::string full_key, std::variant<int, float, std::string> value);
  void SaveKeys();
  void LoadKeys();
  void DelDatas();
  // The stored key list's keys of this slot; nothing when the list is absent or unreadable.
  std::optional<std::vector<std::string>> StoredKeyList() const;

  int index = 0;
  std::string head;
  tsl::ordered_set<std::string> keys;
  std::vector<StorageUnit> unit_list;
  tsl::ordered_map<std::string, std::size_t> unit_dict;  // full key -> place in unit_list
  std::vector<std::string> erase_list;                   // the old life's keys, erased at ForceSave
};

}  // namespace tess::data

#pragma once
// Stored-settings utilities of the data layer (not the file tool of the foundation).
//
// Account-wide values: every Save writes one full settings key (no slot prefix) and makes it
// durable at once; every Load reads it.
//   StorageTool::Save("coin", 30);              int           LoadInt("coin")    -> 0 when absent
//   StorageTool::Save("k", std::int64_t{5});    decimal text  LoadLong("k")      -> 0 unparsable
//   StorageTool::Save("k", 1.5f);               float         LoadFloat("k")     -> 0 when absent
//   StorageTool::Save("k", std::string("x"));   text          LoadString("k")    -> "" when absent
//   StorageTool::Save("storys", set);           JSON array    Load("storys", set)  adds, no clear
//   StorageTool::Save("k", map);                JSON object   Load("k", map)       adds, no clear
//
// Nested records (T derives StorageUnit; containers hold std::shared_ptr<T>):
//   StorageTool::Encode(table, "costars", costars);   // member = array / object of Pack()
//   StorageTool::Decode(table, "costars", InstanceEvent<CostarData>(factory), costars);
//   Record costars = StorageTool::Encode(costars);    // the same value, to place yourself
// A list or set becomes an array of packed objects in container order; a map int -> T becomes an
// object whose member names are the decimal keys. Decode empties the container, then reads every
// element that is a JSON object (map members whose names are not decimal ints are skipped).

#include "foundation/Record.h"
#include "storage/InstanceEvent.h"
#include "storage/StorageUnit.h"

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Prefs;
}

namespace tess::data {

class StorageTool {
 public:
  using IntSet = tsl::ordered_set<int>;
  using IntMap = tsl::ordered_map<int, int>;

  static void Save(const std::string& key, int value);
  static void Save(const std::string& key, std::int64_t value);
  static void Save(const std::string& key, float value);
  static void Save(const std::string& key, const std::string& value);
  static void Save(const std::string& key, const IntSet& value);
  static void Save(const std::string& key, const IntMap& value);

  static int LoadInt(const std::string& key);
  static std::int64_t LoadLong(const std::string& key);
  static float LoadFloat(const std::string& key);
  static std::string LoadString(const std::string& key);
  static void Load(const std::string& key, IntSet& value);
  static void Load(const std::string& key, IntMap& value);

  template <class T>
  static void Encode(Record* table, std::string_view key,
                     const std::vector<std::shared_ptr<T>>* list);
  template <class T>
  static void Encode(Record* table, std::string_view key,
                     const tsl::ordered_set<std::shared_ptr<T>>* set);
  template <class T>
  static void Encode(Record* table, std::string_view key,
                     const tsl::ordered_map<int, std::shared_ptr<T>>* map);

  template <class T>
  static void Decode(const Record* table, std::string_view key, const InstanceEvent<T>& factory,
                     std::vector<std::shared_ptr<T>>* list);
  template <class T>
  static void Decode(const Record* table, std::string_view key, const InstanceEvent<T>& factory,
                     tsl::ordered_set<std::shared_ptr<T>>* set);
  template <class T>
  static void Decode(const Record* table, std::string_view key, const InstanceEvent<T>& factory,
                     tsl::ordered_map<int, std::shared_ptr<T>>* map);

  // The packed value itself.
  template <class T>
  static Record Encode(const std::vector<std::shared_ptr<T>>& list) {
    return EncodeSequence(list);
  }
  template <class T>
  static Record Encode(const tsl::ordered_set<std::shared_ptr<T>>& set) {
    return EncodeSequence(set);
  }
  template <class T>
  static Record Encode(const tsl::ordered_map<int, std::shared_ptr<T>>& map);

  // Reference forms for the usual case where table and container are there.
  template <class T>
  static void Encode(Record& table, std::string_view key,
                     const std::vector<std::shared_ptr<T>>& list) {
    Encode(&table, key, &list);
  }
  template <class T>
  static void Encode(Record& table, std::string_view key,
                     const tsl::ordered_set<std::shared_ptr<T>>& set) {
    Encode(&table, key, &set);
  }
  template <class T>
  static void Encode(Record& table, std::string_view key,
                     const tsl::ordered_map<int, std::shared_ptr<T>>& map) {
    Encode(&table, key, &map);
  }
  template <class T>
  static void Decode(const Record& table, std::string_view key, const InstanceEvent<T>& factory,
                     std::vector<std::shared_ptr<T>>& list) {
    Decode(&table, key, factory, &list);
  }
  template <class T>
  static void Decode(const Record& table, std::string_view key, const InstanceEvent<T>& factory,
                     tsl::ordered_set<std::shared_ptr<T>>& set) {
    Decode(&table, key, factory, &set);
  }
  template <class T>
  static void Decode(const Record& table, std::string_view key, const InstanceEvent<T>& factory,
                     tsl::ordered_map<int, std::shared_ptr<T>>& map) {
    Decode(&table, key, factory, &map);
  }

  // Shared helpers of the data layer.
  static engine::Prefs& Settings();
  // The stored text read as a JSON object (or array); "" gives nothing, and a text that is not
  // one gives nothing with an error line.
  static std::optional<Record> LoadJson(const std::string& key, bool want_object);
  static std::int64_t ParseLong(std::string_view text);
  static std::optional<int> ParseIntKey(std::string_view text);
  // Two error lines: the failure's message, then the stack trace where it is logged.
  static void LogFailure(const std::exception& error);

 private:
  template <class T>
  static std::shared_ptr<T> ReadUnit(const InstanceEvent<T>& factory, const Record& value);
  template <class Sequence>
  static Record EncodeSequence(const Sequence& items);
  template <class T, class Sequence, class Add>
  static void DecodeSequence(const Record* table, std::string_view key,
                             const InstanceEvent<T>& factory, Sequence* items, Add add);
};

template <class Sequence>
Record StorageTool::EncodeSequence(const Sequence& items) {
  Record array = Record::NewArray(items.size());
  for (const auto& item : items) {
    if (item) array.Add(item->Pack());
  }
  return array;
}

template <class T>
Record StorageTool::Encode(const tsl::ordered_map<int, std::shared_ptr<T>>& map) {
  Record object = Record::NewObject(map.size());
  char digits[Record::kNumberChars];
  for (const auto& [id, item] : map) {
    // Distinct keys give distinct names.
    if (item) object.AddNew(std::string_view(digits, Record::LongChars(id, digits)), item->Pack());
  }
  return object;
}

template <class T>
void StorageTool::Encode(Record* table, std::string_view key,
                         const std::vector<std::shared_ptr<T>>* list) {
  if (!table || key.empty() || !list) return;
  table->Set(std::string(key), Encode(*list));
}

template <class T>
void StorageTool::Encode(Record* table, std::string_view key,
                         const tsl::ordered_set<std::shared_ptr<T>>* set) {
  if (!table || key.empty() || !set) return;
  table->Set(std::string(key), Encode(*set));
}

template <class T>
void StorageTool::Encode(Record* table, std::string_view key,
                         const tsl::ordered_map<int, std::shared_ptr<T>>* map) {
  if (!table || key.empty() || !map) return;
  table->Set(std::string(key), Encode(*map));
}

template <class T>
std::shared_ptr<T> StorageTool::ReadUnit(const InstanceEvent<T>& factory, const Record& value) {
  if (!value.IsObject() || !factory) return nullptr;
  std::shared_ptr<T> item = factory();
  if (item) item->Init(value);
  return item;
}

template <class T, class Sequence, class Add>
void StorageTool::DecodeSequence(const Record* table, std::string_view key,
                                 const InstanceEvent<T>& factory, Sequence* items, Add add) {
  if (!items) return;
  items->clear();
  if (!table || !table->IsObject()) return;
  const Record* array = table->Find(key);
  if (!array || !array->IsArray()) return;
  for (const Record& value : array->Array()->Items()) {
    if (auto item = ReadUnit(factory, value)) add(*items, std::move(item));
  }
}

template <class T>
void StorageTool::Decode(const Record* table, std::string_view key,
                         const InstanceEvent<T>& factory, std::vector<std::shared_ptr<T>>* list) {
  DecodeSequence(table, key, factory, list,
                 [](auto& items, std::shared_ptr<T> item) { items.push_back(std::move(item)); });
}

template <class T>
void StorageTool::Decode(const Record* table, std::string_view key,
                         const InstanceEvent<T>& factory,
                         tsl::ordered_set<std::shared_ptr<T>>* set) {
  DecodeSequence(table, key, factory, set,
                 [](auto& items, std::shared_ptr<T> item) { items.insert(std::move(item)); });
}

template <class T>
void StorageTool::Decode(const Record* table, std::string_view key,
                         const InstanceEvent<T>& factory,
                         tsl::ordered_map<int, std::shared_ptr<T>>* map) {
  if (!map) return;
  map->clear();
  if (!table || !table->IsObject()) return;
  const Record* object = table->Find(key);
  if (!object || !object->IsObject()) return;
  for (const auto& [name, value] : object->Object()->Members()) {
    const std::optional<int> id = ParseIntKey(name);
    if (!id) continue;
    if (auto item = ReadUnit(factory, value)) (*map)[*id] = std::move(item);
  }
}

}  // namespace tess::data

/*
 * Stores one save slot in the shared settings under keys that begin with the slot number. Saves
 * only queue units in memory, and ForceSave moves them into the settings and makes them durable
 * together. Loads read the settings directly, so a queued value is not seen until it is flushed. A
 * key list, stored beside the values, records what belongs to the slot; existence, deletion and
 * replacement of a life rest on it. Init must come first, as it sets the prefix the other calls
 * use.
 */
#include "storage/StorageMgr.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "foundation/JsonText.h"
#include "storage/StorageTool.h"

#include <type_traits>
#include <utility>

namespace tess::data {

namespace {

// Slot 3 gives "3_", so its "year" is stored as "3_year". The underscore keeps slot 1 apart from
// slot 11.
std::string SlotHead(int index) { return std::to_string(index) + "_"; }

}  // namespace

// Drops whatever was queued and not flushed. The prefix is set before the key list is read, since
// reading it depends on the prefix.
void StorageMgr::Init(int new_index, bool create) {
  keys.clear();
  unit_list.clear();
  unit_dict.clear();
  erase_list.clear();
  index = new_index;
  head = SlotHead(new_index);
  if (create) {
    // The old life goes in the same transaction as the new life's first save, so a kill in
    // between leaves the old life, never none.
    if (auto list = StoredKeyList()) {
      erase_list = std::move(*list);
      // The key list does not name itself, so its own key is added by hand.
      erase_list.push_back(head + std::string(keys_str));
    }
  } else {
    LoadKeys();
  }
}

bool StorageMgr::Exist(int slot) {
  // The key list is queued with a slot's first value, so its presence in the settings marks a slot
  // that has been flushed.
  return StorageTool::Settings().HasKey(SlotHead(slot) + std::string(keys_str));
}

void StorageMgr::Delete() { DelDatas(); }

std::string StorageMgr::LoadString(std::string_view key) const {
  return StorageTool::Settings().GetString(head + std::string(key), "");
}

std::optional<Record> StorageMgr::LoadTable(std::string_view key) const {
  return LoadJson(key, true);
}

std::optional<Record> StorageMgr::LoadArray(std::string_view key) const {
  return LoadJson(key, false);
}

int StorageMgr::LoadInt(std::string_view key) const {
  return StorageTool::Settings().GetInt(head + std::string(key), 0);
}

bool StorageMgr::HasStored(std::string_view key) const {
  return StorageTool::Settings().HasKey(head + std::string(key));
}

bool StorageMgr::HoldsInt(std::string_view key) const {
  return StorageTool::Settings().HoldsInt(head + std::string(key));
}

// Writes to the settings at once instead of queueing, so the copy is stored before a flush can
// replace the original. The copy's key does not join the slot's key list, so deleting the slot
// leaves it in place.
void StorageMgr::KeepDamaged(std::string_view key) const {
  auto& settings = StorageTool::Settings();
  const std::string full = head + std::string(key);
  const std::string text = settings.GetString(full, "");
  // For the log only: text of up to 40 bytes is quoted whole, longer text is given by its size.
  const std::string found = !settings.HasKey(full) ? "nothing"
                            : settings.HoldsInt(full) ? "an int"
                            : text.size() > 40       ? std::to_string(text.size()) + " bytes of text"
                                                     : "\"" + text + "\"";
  std::string copy = full + ".damaged";
  // Stops at a free name or at a copy with the same text. Loading the same damaged section again
  // therefore adds no copy, while a different text goes to ".damaged2", then ".damaged3".
  for (int n = 2; settings.HasKey(copy) && settings.GetString(copy, "") != text; ++n) {
    copy = full + ".damaged" + std::to_string(n);
  }
  if (!settings.HasKey(copy)) {
    settings.SetString(copy, text);
    settings.Save();
  }
  engine::Log::Error("save slot " + head + ": section \"" + std::string(key) + "\" is damaged (" + found +
                     "); its text is kept under \"" + copy + "\"");
}

float StorageMgr::LoadFloat(std::string_view key) const {
  return StorageTool::Settings().GetFloat(head + std::string(key), 0.0f);
}

std::int64_t StorageMgr::LoadLong(std::string_view key) const {
  return StorageTool::ParseLong(LoadString(key));
}

std::optional<Record> StorageMgr::LoadJson(std::string_view key, bool want_object) const {
  return StorageTool::LoadJson(head + std::string(key), want_object);
}

void StorageMgr::SaveInt(std::string_view key, int value) {
  Queue(StorageType::Int, head + std::string(key), value);
}

void StorageMgr::SaveFloat(std::string_view key, float value) {
  Queue(StorageType::Float, head + std::string(key), value);
}

void StorageMgr::SaveString(std::string_view key, std::string value) {
  Queue(StorageType::String, head + std::string(key), std::move(value));
}

void StorageMgr::SaveLong(std::string_view key, std::int64_t value) {
  // The queue holds int, float and text only, so a 64-bit value travels as decimal text, and
  // LoadLong parses it back.
  SaveString(key, std::to_string(value));
}

bool StorageMgr::SaveTable(std::string_view key, const std::optional<Record>& value) {
  return SaveJson(key, value);
}

bool StorageMgr::SaveArray(std::string_view key, const std::optional<Record>& value) {
  return SaveJson(key, value);
}

bool StorageMgr::SaveJson(std::string_view key, const std::optional<Record>& value) {
  // Nothing to write counts as success and leaves the stored value alone.
  if (!value) return true;
  std::optional<std::string> text = JsonText::Write(*value);
  if (!text) {
    // Writing it empty would lose the section at the next load; keep the stored one instead.
    engine::Log::Error("save slot " + head + ": section \"" + std::string(key) +
                       "\" holds a value that cannot be written as JSON; not saved");
    return false;
  }
  SaveString(key, std::move(*text));
  return true;
}

// Keeps one unit per key: a second save before the flush replaces the value in place, so the last
// one wins. unit_dict maps the full key to its index in unit_list, which holds because units are
// never removed singly.
void StorageMgr::Queue(StorageType type, std::string full_key,
                       std::variant<int, float, std::string> value) {
  if (const auto found = unit_dict.find(full_key); found != unit_dict.end()) {
    // A key written again as another kind takes the new kind too: type and value stay one pair.
    StorageUnit& unit = unit_list[found->second];
    unit.type = type;
    unit.obj = std::move(value);
  } else {
    // The size before push_back is the index the new unit gets. The key is copied here, as SaveKey
    // still needs it.
    unit_dict.emplace(full_key, unit_list.size());
    unit_list.push_back(StorageUnit{type, full_key, std::move(value)});
  }
  SaveKey(full_key);
}

void StorageMgr::SaveKey(const std::string& full_key) {
  // A known key leaves the list as it is, so repeated saves of a section do not rebuild it.
  if (keys.contains(full_key)) return;
  keys.insert(full_key);
  SaveKeys();
}

void StorageMgr::SaveKeys() {
  // The list is rebuilt whole from keys and replaces any queued version. After the first save of
  // "year" in slot 3 it is ["3_year"].
  Record list = Record::NewArray();
  for (const std::string& key : keys) list.Add(Record(key));
  // A list of texts always writes; queue it without registering it as a key of its own.
  std::string text = JsonText::Write(list).value_or("[]");
  std::string full_key = head + std::string(keys_str);
  if (const auto found = unit_dict.find(full_key); found != unit_dict.end()) {
    unit_list[found->second].obj = std::move(text);
  } else {
    unit_dict.emplace(full_key, unit_list.size());
    unit_list.push_back(StorageUnit{StorageType::String, std::move(full_key), std::move(text)});
  }
}

// The order matters. Old keys are deleted first, so a key that both lives use, such as "3_year",
// ends up with the new value. The with callback runs before Save, so settings it changes become
// durable in the same step.
bool StorageMgr::ForceSave(const std::function<void()>& with) {
  auto& settings = StorageTool::Settings();
  for (const std::string& key : erase_list) settings.DeleteKey(key);
  erase_list.clear();
  // The queue is dropped below, so its texts move into the settings store. The value's own kind
  // decides how it is written, so no pending write can stop the flush half-way.
  for (StorageUnit& unit : unit_list) {
    std::visit(
        [&](auto& value) {
          using V = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<V, int>) {
            settings.SetInt(unit.key, value);
          } else if constexpr (std::is_same_v<V, float>) {
            settings.SetFloat(unit.key, value);
          } else {
            settings.TakeString(unit.key, std::move(value));
          }
        },
        unit.obj);
  }
  unit_list.clear();
  unit_dict.clear();
  if (with) with();
  return settings.Save();
}

// Matches any piece of the full key, prefix included: "year" finds "3_year", and so does "3_".
// Keys queued but not yet flushed count too.
bool StorageMgr::ContainKey(std::string_view part) const {
  for (const std::string& key : keys) {
    if (key.find(part) != std::string::npos) return true;
  }
  return false;
}

// nullopt means there is no readable list; an empty vector means a list without usable keys. The
// prefix test also drops an entry equal to the bare prefix, which names no value.
std::optional<std::vector<std::string>> StorageMgr::StoredKeyList() const {
  const std::optional<Record> list = LoadArray(keys_str);
  if (!list) return std::nullopt;
  std::vector<std::string> slot_keys;
  for (const Record& item : list->Array()->Items()) {
    std::string key = item.ToText();
    // Only this slot's keys are ours to erase; a damaged list must not reach the account.
    if (!key.starts_with(head) || key.size() == head.size()) {
      engine::Log::Error("save slot " + head + ": key list names \"" + key + "\"; ignored");
      continue;
    }
    slot_keys.push_back(std::move(key));
  }
  return slot_keys;
}

void StorageMgr::LoadKeys() {
  const auto list = StoredKeyList();
  if (!list) return;
  // Inserted directly rather than through SaveKey, so loading a slot queues no write.
  for (const std::string& key : *list) keys.insert(key);
}

// Works on the stored list, not on keys, and takes effect at once without ForceSave. The values
// and the list go under a single Save, after which Exist is false for the slot.
void StorageMgr::DelDatas() {
  const auto list = StoredKeyList();
  if (!list) return;
  auto& settings = StorageTool::Settings();
  for (const std::string& key : *list) settings.DeleteKey(key);
  settings.DeleteKey(head + std::string(keys_str));
  settings.Save();
}

}  // namespace tess::data

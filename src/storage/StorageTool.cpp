/*
 * Reads and writes single settings through the shared engine::Prefs instance. Int, float and text
 * saves each set one key and then save Prefs, while 64-bit values and containers are first turned
 * into text and go through the text overload, so they become durable the same way. On the way
 * back, container loads pass through LoadJson, which checks the outer shape before DataCodeTool
 * decodes the entries.
 */
#include "storage/StorageTool.h"

#include "engine/ErrorGuard.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "foundation/DataCodeTool.h"
#include "foundation/JsonText.h"


namespace tess::data {

namespace {

// Adds the entries of the stored array or object; what was added before a failure stays.
template <class Container>
void LoadCoded(const std::string& key, Container& value, bool want_object) {
  // LoadJson already catches its own parse failures; this catch keeps an exception thrown by
  // Decode from reaching the caller.
  try {
    if (const std::optional<Record> stored = StorageTool::LoadJson(key, want_object)) {
      DataCodeTool::Decode(*stored, value);
    }
  } catch (const std::exception& error) {
    StorageTool::LogFailure(error);
  }
}

void SaveRecord(const std::string& key, const Record& value) {
  const std::optional<std::string> text = JsonText::Write(value);
  if (!text) {
    // Returning before Save leaves the value stored earlier under this key in place.
    engine::Log::Error("\"" + key + "\" cannot be written as JSON; not saved");
    return;
  }
  StorageTool::Save(key, *text);
}

}  // namespace

engine::Prefs& StorageTool::Settings() { return engine::Prefs::Instance(); }

void StorageTool::Save(const std::string& key, int value) {
  Settings().SetInt(key, value);
  Settings().Save();
}

void StorageTool::Save(const std::string& key, std::int64_t value) {
  // The std::string argument selects the text overload, which is why LoadLong reads text back and
  // not an int.
  Save(key, std::to_string(value));
}

void StorageTool::Save(const std::string& key, float value) {
  Settings().SetFloat(key, value);
  Settings().Save();
}

void StorageTool::Save(const std::string& key, const std::string& value) {
  Settings().SetString(key, value);
  Settings().Save();
}

void StorageTool::Save(const std::string& key, const IntSet& value) {
  SaveRecord(key, DataCodeTool::Encode(&value));
}

void StorageTool::Save(const std::string& key, const IntMap& value) {
  SaveRecord(key, DataCodeTool::Encode(&value));
}

int StorageTool::LoadInt(const std::string& key) { return Settings().GetInt(key, 0); }

std::int64_t StorageTool::LoadLong(const std::string& key) { return ParseLong(LoadString(key)); }

float StorageTool::LoadFloat(const std::string& key) { return Settings().GetFloat(key, 0.0f); }

std::string StorageTool::LoadString(const std::string& key) { return Settings().GetString(key, ""); }

std::optional<Record> StorageTool::LoadJson(const std::string& key, bool want_object) {
  const std::string text = LoadString(key);
  // An absent key and a stored empty text look the same here, and neither logs an error.
  if (text.empty()) return std::nullopt;
  try {
    std::optional<Record> value = JsonText::Parse(text);
    // The null test must come first, because the shape tests dereference value.
    if (!value || (want_object ? !value->IsObject() : !value->IsArray())) {
      engine::Log::Error("stored \"" + key + "\" is not a JSON " +
                         (want_object ? "object" : "array") + "; nothing is read from it");
      return std::nullopt;
    }
    return value;
  } catch (const std::exception& error) {
    LogFailure(error);
    return std::nullopt;
  }
}

void StorageTool::Load(const std::string& key, IntSet& value) { LoadCoded(key, value, false); }

void StorageTool::Load(const std::string& key, IntMap& value) { LoadCoded(key, value, true); }

std::int64_t StorageTool::ParseLong(std::string_view text) {
  std::int64_t value = 0;
  // A result of 0 can mean a stored "0" or unparsable text. ParseIntKey returns nullopt instead,
  // so a bad map member name is skipped and not filed under key 0.
  return DataCodeTool::TryParse(text, value) ? value : 0;
}

std::optional<int> StorageTool::ParseIntKey(std::string_view text) {
  int value = 0;
  if (!DataCodeTool::TryParse(text, value)) return std::nullopt;
  return value;
}

void StorageTool::LogFailure(const std::exception& error) {
  engine::Log::Error(error.what());
  engine::Log::Error(engine::StackTrace());
}

}  // namespace tess::data

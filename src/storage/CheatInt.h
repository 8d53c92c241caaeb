#pragma once
// Account-wide values kept straight in the settings store under a full key: every read goes to
// the store (nothing is cached) and every write is made durable at once.
//   CheatInt coin("coin");
//   coin.SetValue(coin.Value() + 5);   // stored and saved now
// Siblings of the same shape: CheatSet (set of int as a JSON array), CheatDict (map int -> int as
// a JSON object), CheatLong (decimal text), CheatFloat, CheatString.

#include "storage/StorageTool.h"

#include <cstdint>
#include <string>

namespace tess::data {

class CheatKey {
 public:
  explicit CheatKey(std::string full_key) : key(std::move(full_key)) {}
  const std::string& Key() const { return key; }

 protected:
  std::string key;
};

class CheatInt : public CheatKey {
 public:
  using CheatKey::CheatKey;
  int Value() const { return StorageTool::LoadInt(key); }
  void SetValue(int value) const { StorageTool::Save(key, value); }
};

class CheatLong : public CheatKey {
 public:
  using CheatKey::CheatKey;
  std::int64_t Value() const { return StorageTool::LoadLong(key); }
  void SetValue(std::int64_t value) const { StorageTool::Save(key, value); }
};

class CheatFloat : public CheatKey {
 public:
  using CheatKey::CheatKey;
  float Value() const { return StorageTool::LoadFloat(key); }
  void SetValue(float value) const { StorageTool::Save(key, value); }
};

class CheatString : public CheatKey {
 public:
  using CheatKey::CheatKey;
  std::string Value() const { return StorageTool::LoadString(key); }
  void SetValue(const std::string& value) const { StorageTool::Save(key, value); }
};

// A set or map of ints kept as JSON text; reading gives what could be parsed (failures logged).
template <class Container>
class CheatCoded : public CheatKey {
 public:
  using CheatKey::CheatKey;
  Container Value() const {
    Container value;
    StorageTool::Load(key, value);
    return value;
  }
  void SetValue(const Container& value) const { StorageTool::Save(key, value); }
};

using CheatSet = CheatCoded<StorageTool::IntSet>;
using CheatDict = CheatCoded<StorageTool::IntMap>;

}  // namespace tess::data

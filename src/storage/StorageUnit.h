#pragma once
// Base of a record nested in a save section or in a story history (a family member, a force, a
// finished life). Init fills the object from a JSON object; Pack gives a fresh JSON object.
// Read and written in bulk by StorageTool::Encode / StorageTool::Decode.

#include "foundation/Record.h"

namespace tess::data {

class StorageUnit {
 public:
  virtual ~StorageUnit() = default;
  virtual void Init(const Record& record) = 0;
  virtual Record Pack() const = 0;

 protected:
  StorageUnit() = default;
  StorageUnit(const StorageUnit&) = default;
  StorageUnit& operator=(const StorageUnit&) = default;
};

}  // namespace tess::data

/*
 * Keeps one int as a section of its own. Load and Save replace the base versions and use the
 * store's int calls directly, since Pack gives nothing to write.
 */
#include "storage/StorageInt.h"

#include "storage/StorageMgr.h"

#include <utility>

namespace tess::data {

StorageInt::StorageInt(VeskData* owner, StorageMgr& storage, std::string name)
    : StorageData(owner, storage, std::move(name)) {}

void StorageInt::SetValue(int new_value) {
  if (new_value == value) return;
  value = new_value;
  Change();
}

void StorageInt::Init(int new_value) {
  value = new_value;
  Change();
}

void StorageInt::Load() {
  value = Store().LoadInt(key);
  // Memory now matches the store, so nothing is due for saving.
  flag = false;
  damaged = Store().HasStored(key) && !Store().HoldsInt(key);
  // Copied now, because a later Save puts an int under the same key.
  if (damaged) Store().KeepDamaged(key);
}

void StorageInt::Save() {
  if (!flag) return;
  Store().SaveInt(key, value);
  flag = false;
}

}  // namespace tess::data

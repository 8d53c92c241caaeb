#include "storage/StorageData.h"

#include "storage/StorageMgr.h"

#include <utility>

namespace tess::data {

StorageData::StorageData(VeskData* owner, StorageMgr& storage, std::string name)
    : main(owner), key(std::move(name)), store(storage) {}

void StorageData::Load() {
  damaged = false;
  const std::optional<Record> table = store.LoadTable(key);
  if (!table) {
    // Stored but unreadable: the next save would write over it, so its text is kept first.
    if (store.HasStored(key)) {
      damaged = true;
      store.KeepDamaged(key);
    }
    return;
  }
  Init(*table);
  flag = false;
}

void StorageData::Save() {
  if (!flag) return;
  const std::optional<Record> table = Pack();
  if (!table) return;
  if (store.SaveTable(key, table)) flag = false;
}

}  // namespace tess::data

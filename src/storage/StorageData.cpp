#include "storage/StorageData.h"

#include "storage/StorageMgr.h"

#include <utility>

namespace tess::data {

StorageData::StorageData(VeskData* owner, StorageMgr& storage, std::string name)
    : main(owner), key(std::move(name)), store(storage) {}

void StorageData::Load() {
  const std::optional<Record> table = store.LoadTable(key);
  if (!table) return;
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

#pragma once
// ElementMgr<Root, T>: an element that owns elements of type T by id, in insertion order.

#include <memory>

#include <tsl/ordered_map.h>

#include "foundation/ElementData.h"

namespace tess {

template <typename Root, typename T>
class ElementMgr : public ElementData<Root> {
 public:
  using ElementData<Root>::ElementData;

  const tsl::ordered_map<int, std::shared_ptr<T>>& Datas() const { return datas; }

  virtual std::shared_ptr<T> GetData(int id) const {
    const auto it = datas.find(id);
    return it != datas.end() ? it->second : nullptr;
  }
  virtual void Remove(int id) { datas.erase(id); }
  void Reset() override { datas.clear(); }

 protected:
  tsl::ordered_map<int, std::shared_ptr<T>> datas;
};

}  // namespace tess

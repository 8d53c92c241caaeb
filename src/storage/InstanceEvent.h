#pragma once
// Factory of a new nested record, handed to StorageTool::Decode:
//   InstanceEvent<CostarData> make = [] { return std::make_shared<CostarData>(); };

#include <functional>
#include <memory>

namespace tess::data {

template <class T>
using InstanceEvent = std::function<std::shared_ptr<T>()>;

// The factory that default-constructs T, for records that need nothing else.
template <class T>
InstanceEvent<T> MakeInstance() {
  return [] { return std::make_shared<T>(); };
}

}  // namespace tess::data

#pragma once

#include <memory>
#include <string>

#include "foundation/JsonText.h"

namespace tess::data::testing {

// A configuration row of type T read from one JSON object, as the table loader would file it.
template <class T>
std::shared_ptr<const T> MakeRow(const std::string& json) {
  const auto row = JsonText::Parse(json);
  return std::make_shared<const T>(&*row);
}

}  // namespace tess::data::testing

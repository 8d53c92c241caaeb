/*
 * Parses the JSON text of a layout once and hands out views of its root nodes. Parse checks just
 * the outer shape; whether a listed root is itself an object is left to the caller. The views
 * point into data_, so the Layout must outlive them.
 */
#include "engine/Layout.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace engine {

struct Layout::Data {
  // Keys keep their file order, so fields bind in the order they are written.
  nlohmann::ordered_json json;
};

Layout::Layout(std::string source, std::unique_ptr<Data> data)
    : source_(std::move(source)), data_(std::move(data)) {}

Layout::~Layout() = default;

std::shared_ptr<const Layout> Layout::Parse(const std::string& text, std::string source) {
  auto data = std::make_unique<Data>();
  try {
    data->json = nlohmann::ordered_json::parse(text);
  } catch (const std::exception& e) {
    Log::Error("layout " + source + " is not valid JSON: " + e.what());
    return nullptr;
  }
  const auto& j = data->json;
  const bool several = j.is_object() && j.contains("objects");
  // {"objects": 5} is refused here, while {} passes and counts as one node without keys.
  if (!j.is_object() || (several && !j["objects"].is_array())) {
    Log::Error("layout " + source + " holds no object node");
    return nullptr;
  }
  return std::make_shared<Layout>(std::move(source), std::move(data));
}

bool Layout::HasRootList() const { return data_->json.contains("objects"); }

std::vector<LayoutValue> Layout::Roots() const {
  std::vector<LayoutValue> roots;
  const auto& j = data_->json;
  if (j.contains("objects")) {
    for (const auto& node : j["objects"]) roots.push_back(LayoutValue::Wrap(&node));
  } else {
    roots.push_back(LayoutValue::Wrap(&j));
  }
  return roots;
}

}  // namespace engine

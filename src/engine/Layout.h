#pragma once
// A parsed layout resource: the node tree of a scene, panel or row template. The format is
// described in docs/layouts.md. A file holds one node, or {"objects": [node, ...]} for several
// roots (scenes).

#include <memory>
#include <string>
#include <vector>

#include "engine/LayoutValue.h"

namespace engine {

class GameObject;

class Layout {
 public:
  // Parses text; nullptr (and a log line naming source) when it is not JSON or holds no node.
  static std::shared_ptr<const Layout> Parse(const std::string& text, std::string source);
  ~Layout();

  const std::string& source() const { return source_; }
  std::vector<LayoutValue> Roots() const;
  // True for the {"objects": [...]} form, where "/" paths start by naming a root.
  bool HasRootList() const;

  struct Data;
  Layout(std::string source, std::unique_ptr<Data> data);

 private:
  std::string source_;
  std::unique_ptr<Data> data_;
};

}  // namespace engine

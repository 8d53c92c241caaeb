#pragma once
// The configuration the account profile, the story history and results read: a narrow view
// over the configuration store, so those classes name only the fields they use.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tess {
struct GuestLevel;
}

namespace tess::data {

class AccountConf {
 public:
  struct StoryRow {
    int id = 0;
    int open = 0;
    int cost = 0;
  };
  struct ColorRow {
    int id = 0;
    int free = 0;
  };

  // Rows in the index's order.
  static std::vector<StoryRow> Stories();
  static std::optional<StoryRow> Story(int id);
  static std::vector<ColorRow> Colors();
  static bool HasColor(int id);
  static std::shared_ptr<const GuestLevel> Level(int level);
  // The level's experience to the next one; nothing when the level has no row.
  static std::optional<int> UpExp(int level);
  // The constant "StoryResultLimit" (0 when absent).
  static int ResultLimit();
  // Display text of a language key.
  static std::string Text(const std::string& key);
};

}  // namespace tess::data

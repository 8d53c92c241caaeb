#pragma once
// Small game helpers: enciphered text files in the writable folder, random ranges, the size of
// a layout rectangle and the user code.

#include <optional>
#include <string>

namespace engine {
class GameObject;
}

namespace tess {

class GameTool {
 public:
  static constexpr const char* kUserKey = "Quenor.UserIdent";
  static constexpr const char* kOldUserKey = "GameTool.UserIdent";

  // Nothing when DefaultPath() + name + ".txt" does not exist; else its text deciphered with
  // key (the cipher's error reaches the caller).
  static std::optional<std::string> LoadFile(const std::string& name, const std::string& key);
  // Writes the enciphered data to that file, replacing it whole; false (logged) on failure.
  static bool SaveFile(const std::string& name, const std::string& key, const std::string& data);

  // [min, max) for ints (min when max <= min), [min, max] for floats.
  static int Random(int min, int max);
  static float Random(float min, float max);

  // The rectangle's own size on that axis when above 0, else its parent's (found the same way)
  // less the insets of its edges; 0 for a root that has no size of its own.
  static float GetXsize(const engine::GameObject& rect);
  static float GetYsize(const engine::GameObject& rect);

  // Device code + "_" + app identifier + "_" + the stored user number (NewUser when none).
  static std::string UserCode();
  // Stores a new user number from 10000 to 99998 and saves the store.
  static std::string NewUser();
};

}  // namespace tess

#pragma once
// Process-wide values of the game: its ids at the maker's server and the channel it ships in.

#include <string>

#include "engine/Component.h"

namespace tess {

class GameConfig : public engine::Component {
 public:
  static constexpr int GameID = 10005;
  static constexpr int PlatID = 1;
  static constexpr int kDefaultChnlID = 10002;
  // The distribution channel; the main scene copies the channel controller's id into it.
  static inline int ChnlID = kDefaultChnlID;

  // The maker's server host (scheme and host, no path) is a setting, empty on a fresh install.
  static constexpr const char* kDebugHostKey = "GameConfig.DebugHost";
  static constexpr const char* kDebugPath = "/debug.php";
  // The debug report's address, "" while no host is set.
  static std::string DebugUrl();

  // Tests start again from the shipped channel.
  static void Reset() { ChnlID = kDefaultChnlID; }
};

}  // namespace tess

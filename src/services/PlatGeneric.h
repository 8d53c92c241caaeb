#pragma once
// The framework's calls into the app's Android activity. On a platform without one they answer
// as a failed call would and never raise.

#include <chrono>
#include <string>

namespace tess {

class PlatGeneric {
 public:
  using Ticks = std::chrono::duration<long long, std::ratio<1, 10000000>>;

  // True when the text is on the clipboard.
  static bool CopyText(const std::string& text);
  // True when joining the messenger group could be started; `uid` is not passed on.
  static bool JoinQQ(const std::string& key, const std::string& uid);
  // 1 installed, -1 not installed, 0 no answer.
  static int CheckApp(const std::string& code);
  static Ticks OpenTime();
  static void CallPerm(const std::string& perm);
  static void ExitApp();
  static bool JumpApp(const std::string& path);
};

}  // namespace tess

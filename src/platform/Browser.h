#pragma once
// Opens addresses in the system browser (SDL). Tests swap the opener so nothing is launched.

#include <functional>
#include <memory>
#include <string>

namespace platform {

class Browser {
 public:
  using Opener = std::function<bool(const std::string& url)>;

  Browser();
  static Browser& Instance();
  static void ResetInstance();

  // Only http and https addresses are handed on; false when refused or the system fails.
  bool Open(const std::string& url);
  void SetOpener(Opener opener) { opener_ = std::move(opener); }

 private:
  Opener opener_;
};

}  // namespace platform

#pragma once
// What a player reads must fit its box. Check looks at every text in sight in the running game
// (rows scrolled out of view count too): one that does not fit, and whose layout does not mark it
// allowCut, fails the test with the screen, its object path and its text. The first time a screen
// is seen its picture is kept under the build folder, in screens/<width>x<height>/.

#include <set>
#include <string>
#include <vector>

namespace flow_test {

class TextFitCheck {
 public:
  TextFitCheck(int width, int height);

  void Check(const std::string& screen);
  int cutCount() const { return cuts_; }
  std::size_t screenCount() const { return seen_.size(); }

 private:
  // "path: text" of each cut text in sight.
  static std::vector<std::string> Cuts();
  void Keep(const std::string& screen) const;

  int width_, height_;
  int cuts_ = 0;
  std::set<std::string> seen_;
  std::set<std::string> reported_;
};

}  // namespace flow_test

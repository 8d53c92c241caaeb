#pragma once
// The desktop stand-in of the two platforms' anti-addiction SDKs. The desktop player is taken
// for a verified adult, so a check passes at once with the platforms' "may play" answer, unless
// a test sets another answer code. The answer is posted, never called inside Check, as the SDKs
// answer from their own threads; the owner hands it to the main thread.

#include <functional>
#include <string>

namespace platform {

class ComplianceStandIn {
 public:
  // The second platform's "may play" code; the first platform's success is any code <= 0 here.
  static constexpr int kPass = 500;

  using Answer = std::function<void(int code, const std::string& message)>;
  using Post = std::function<void(std::function<void()>)>;

  // Every answer is handed to post.
  explicit ComplianceStandIn(Post post, int code = kPass) : post_(std::move(post)), code_(code) {}

  void SetCode(int code) { code_ = code; }
  int code() const { return code_; }

  // Checks the user; the answer comes through post with the set code.
  void Check(const std::string& userId, Answer answer);

 private:
  Post post_;
  int code_;
};

}  // namespace platform

#pragma once
// The desktop stand-in of the two platforms' anti-addiction SDKs. The desktop player is taken
// for a verified adult, so a check passes at once with the platforms' "may play" answer, unless
// a test sets another answer code. The answer is posted, never called inside Check, as the SDKs
// answer from their own threads; the owner hands it to the main thread.

#include <functional>
#include <string>

namespace platform {

// What a handler starts either platform's SDK with.
struct ComplianceSettings {
  // The first platform: its game id and the screen orientation of its dialogs.
  std::string gameId;
  bool portrait = false;
  // The second platform: the client's id and token, and its compliance options.
  std::string clientId;
  std::string clientToken;
  bool showSwitchAccount = false;
  bool useAgeRange = false;
};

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

  // Starts the SDK; the stand-in only keeps what it was given.
  void Init(const ComplianceSettings& settings) { settings_ = settings; }
  const ComplianceSettings& settings() const { return settings_; }

  // Checks the user; the answer comes through post with the set code.
  void Check(const std::string& userId, Answer answer);

 private:
  ComplianceSettings settings_;
  Post post_;
  int code_;
};

}  // namespace platform

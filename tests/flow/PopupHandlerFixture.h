#pragma once
// The stage's handlers in the real scene "main", headless: a new life, the stage's own popup, a
// channel whose statistics go to the journal and whose adverts end as the test asks, and clicks
// through the real input path.

#include <memory>
#include <string>
#include <vector>

#include "flow/StartupFixture.h"
#include "life/CostarData.h"
#include "life/EventArgs.h"
#include "ui/PopupControl.h"

namespace tess::data {
class VeskData;
}

namespace flow_test {

class PopupHandlerFixture : public StartupFixture {
 public:
  // How the channel's rewarded adverts end.
  enum class Ads { None, Reward, Close };

 protected:

  void SetUp() override { Enter(Ads::Reward); }
  void TearDown() override;

  // A new life on a channel whose adverts end so.
  void Enter(Ads ads);
  tess::data::VeskData& Vesk() const;
  tess::PopupControl& Popup() const { return *popup_; }

  // What the model does: the event is queued and the pump goes out in the next frames.
  void Raise(const std::string& name, const tess::data::EventArgs& args = {});
  bool Shown() const { return popup_->IsShow(); }
  std::string Title() const;
  std::string Content() const;
  std::string ButtonText(int i) const;
  std::string ButtonLine(int i) const;  // its second line, "" when hidden
  // Presses button i of the popup as a finger would.
  void Press(int i);
  std::string Toast() const;

  // A new member of the family's kind: relation, sex, given names.
  std::shared_ptr<tess::data::CostarData> Member(int relat, int sex, int age) const;
  std::vector<std::string> Notes() const { return notes_; }
  // The journal's lines that begin with prefix ("stat AdClick").
  static std::vector<std::string> Journal(const std::string& prefix);

 private:
  tess::PopupControl* popup_ = nullptr;
  std::vector<std::string> notes_;
  int note_id_ = 0;
};

}  // namespace flow_test

#pragma once
// The master's activities: exams, careers, marriage, beauties, travel and exploration, the
// succession, rebellion, revolution and raising the master's force. A row's click asks a question
// with its odds and draws an activity event, plays a story with a good and a bad ending, or opens
// another panel.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfIndex.h"
#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/FormControl.h"

namespace tess {

struct ActvtyItem;
struct FigureOprt;
class FlowControl;
class ListControl;
class PopupControl;
namespace data {
class CostarData;
}

class ActvtyControl : public FormControl {
 public:
  engine::Ref<engine::ui::Text> TitleText;
  engine::Ref<tess::ListControl> ListControl;
  engine::Ref<tess::FormControl> ChaseControl;   // buys a post; opened with "dirct"
  engine::Ref<tess::FormControl> CostarControl;  // the beauties found so far
  // Both may stay unset: the stage's shared popup and story panel stand in.
  engine::Ref<tess::PopupControl> PopupControl;
  engine::Ref<tess::FlowControl> FlowControl;

  void ShowData();

  // Odds in percent and outcome branches. Integer arithmetic, truncating; a division by 0 gives 0.
  static int Actvty1Rate();
  static int Actvty2Rate();
  static int Actvty8Risk();
  static int Actvty9Risk();
  static int Actvty10Rate();
  static int Actvty11Rate();
  static int Actvty12Rate();
  static int Actvty1Calc(int rate);
  static int Actvty2Calc(int rate);
  static int Actvty8Calc(int risk);
  static int Actvty9Calc(int risk);
  static int Actvty10Calc(int rate);
  static int Actvty11Calc(int rate);
  static int Actvty12Calc(int rate);

  static void Fields(engine::FieldList<ActvtyControl>& f);

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  using Conf = ConfPtr<ActvtyItem>;

  void ShowItem(int index, const Conf& conf);
  void OnItemClick(int index, const Conf& conf);

  void OpenChase(int dirct);
  void OpenCostar(int index);
  void FindBeauty(const Conf& conf);
  void OnOprtClick(const std::shared_ptr<data::CostarData>& data, const ConfPtr<FigureOprt>& conf);

  void Actvty1Ask(const Conf& conf);
  void Actvty2Ask(const Conf& conf);
  void Actvty8Ask(const Conf& conf);
  void Actvty9Ask(const Conf& conf);
  void Actvty10Ask(const Conf& conf);
  void Actvty11Ask(const Conf& conf);
  void Actvty12Ask(const Conf& conf);
  void Actvty13Ask(const Conf& conf);
  void Actvty14Ask(int index, const Conf& conf);

  // The question popup of the activity; confirm runs only once the cost can be paid.
  void Ask(const Conf& conf, const std::vector<std::string>& args, std::function<void()> confirm);
  // Exams, travel and exploration: the branch is rolled, then the cost paid and the event drawn.
  void AskEvent(const Conf& conf, int study, int odds, std::function<int()> calc);
  // The succession, rebellion and revolution: the odds shown and the story after paying.
  void AskStory(const Conf& conf, int third, int rate, std::function<void()> story);

  void Actvty10Oprt(int rate);
  void Actvty11Oprt(int rate);
  void Actvty12Oprt(int rate);
  void RiseOprt(int id, int nature, int death, int branch);
  void Actvty13Oprt();
  void Actvty14Oprt(int index);

  tess::PopupControl* Popup() const;
  tess::FlowControl* Flow() const;
};

}  // namespace tess

// A random event answered in its popup: options with their costs and adverts, weighted outcomes
// told in the same popup or applied at once, death, post offers and follow-up events, and the
// activity events that meet a figure or name a region.

#include <algorithm>
#include <any>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"
#include "flow/EventAppearHandler.h"
#include "flow/EventManager.h"
#include "flow/PopupHandlerFixture.h"
#include "flow/StageManager.h"
#include "foundation/CommonTool.h"
#include "life/DescribeTool.h"
#include "life/FigureTool.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
#include "life/RecordData.h"
#include "life/VeskData.h"

namespace flow_test {
namespace {

using tess::ConfPtr;
using tess::EventBack;
using tess::EventItem;
using tess::EventOprt;

constexpr int kMoney = static_cast<int>(tess::data::MasterPropType::Money);
// The millions digit selects the table an event id is looked up in, so this id has to stay within
// 1xxxxxx to be found among the EventItems.
constexpr int kEvent = 1999001;

// Builds events by writing rows straight into the shared ConfManager: an event under its own id,
// options under their event's id and outcomes under their option's id. A test files the rows,
// raises the event with Appear, then presses buttons by index and reads the popup, the master's
// money and the journal. Buttons follow the order in which the options were added.
class EventAppearHandlerTest : public PopupHandlerFixture {
 protected:
  tess::ConfManager& Conf() const { return tess::ConfManager::Instance(); }

  // Filing a second event under the same id replaces the first, whereas options and outcomes are
  // appended to their lists.
  ConfPtr<EventItem> Event(int id = kEvent) {
    auto row = std::make_shared<EventItem>();
    row->id = id;
    row->name = "事出有因";
    row->desc = "一位游方郎中登门";
    Conf().EventItems[id] = row;
    return row;
  }
  ConfPtr<EventOprt> Option(int event, int id, tess::IntMap cost = {}, std::string ads = "") {
    auto row = std::make_shared<EventOprt>();
    row->id = id;
    row->event_id = event;
    row->name = "选项" + std::to_string(id);
    row->cost = std::move(cost);
    row->ads = std::move(ads);
    Conf().EventOprts[event].push_back(row);
    return row;
  }
  // The returned pointer shares the stored row, so a test can still set limits, death, a post
  // group or follow-ups on it. That has to happen before the option is pressed. With a single
  // outcome of weight 1, the weighted draw has only one possible result.
  std::shared_ptr<EventBack> Outcome(int oprt, std::string desc = "", tess::IntMap gain = {}) {
    auto row = std::make_shared<EventBack>();
    row->oprt_id = oprt;
    row->weight = 1;
    row->desc = std::move(desc);
    row->button = "FormBtn_Know";
    row->gain = std::move(gain);
    Conf().EventBacks[oprt].push_back(row);
    return row;
  }
  void Appear(const ConfPtr<EventItem>& row) { Raise("EventAppear", {{"conf", row}}); }
  int Money() const { return Vesk().GetProp(kMoney); }
  std::size_t Pending() const { return tess::StageManager::Instance()->EventMgr().PendingCount(); }
};

TEST_F(EventAppearHandlerTest, OptionsShowTheirCostOrAdvertAndACostThatCannotBePaidIsRefused) {
  const auto event = Event();
  // Far more money than the master holds, so this option shows its cost but cannot be paid.
  Option(kEvent, 1, {{kMoney, 1000000000}});
  Option(kEvent, 2);
  Option(kEvent, 3, {}, "AdsIncreaseAge");
  Appear(event);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Title(), "事出有因");
  EXPECT_EQ(Content(), "一位游方郎中登门");
  EXPECT_EQ(ButtonText(0), "选项1");
  EXPECT_EQ(ButtonLine(0), tess::data::DescribeTool::GetCostDesc({{kMoney, 1000000000}}));
  EXPECT_EQ(ButtonLine(1), "");
  EXPECT_EQ(ButtonLine(2), tess::LanguageTool::Get("AdsIncreaseAge"));
  const int money = Money();
  // A refusal must leave everything as it was: the popup stays open, a toast gives the reason and
  // no money moves.
  Press(0);
  EXPECT_TRUE(Shown()) << "another option may be chosen";
  EXPECT_FALSE(Toast().empty());
  EXPECT_EQ(Money(), money);
  Press(1);  // no outcome list: the option alone ends the event
  EXPECT_FALSE(Shown());
}

TEST_F(EventAppearHandlerTest, AnOutcomeWithTextIsToldInTheSamePopupAndAppliedByItsButton) {
  const auto event = Event();
  Option(kEvent, 1, {{kMoney, 1}});
  Outcome(1, "郎中妙手回春", {{kMoney, 10}});
  const int money = Money();
  Appear(event);
  Press(0);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Title(), "事出有因") << "the title is kept";
  EXPECT_EQ(Content(), "郎中妙手回春");
  EXPECT_EQ(Popup().ButtonCount(), 1);
  EXPECT_EQ(Money(), money - 1) << "paid before the outcome";
  // The popup was refilled, so index 0 is now the outcome's only button. The gain waits for this
  // press, while the cost was taken at the first one.
  Press(0);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Money(), money - 1 + 10);
  EXPECT_EQ(Toast(), tess::data::DescribeTool::GetGainDesc(tess::IntMap{{kMoney, 10}}));
  EXPECT_FALSE(Vesk().Master().Changed()) << "saved";
  EXPECT_EQ(tess::StageManager::Instance()->EventMgr().GetEventHandler("EventAppear")->EventInProgress(), nullptr)
      << "the event ended";
}

TEST_F(EventAppearHandlerTest, OutcomesWhoseLimitsFailLeaveOnlyThePaidCost) {
  const auto event = Event();
  Option(kEvent, 1, {{kMoney, 1}});
  // The limit is set on the stored row before the event appears. As it fails, no outcome is left
  // to draw, and the popup closes with only the cost of 1 taken.
  Outcome(1, "不该出现")->appear_lmt = {"2#5#-1"};  // money below -1
  const int money = Money();
  Appear(event);
  Press(0);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Money(), money - 1);
}

TEST_F(EventAppearHandlerTest, AFollowUpIsLookedUpByItsMillionsDigitAndRaisedBehind) {
  const auto event = Event();
  Option(kEvent, 1);
  auto back = Outcome(1);  // no text: applied at once
  const int follow = 1999002;
  back->next = {{follow, 1}};
  Event(follow);
  // The follow-up needs an option of its own, because an event without any fails before its popup
  // opens.
  Option(follow, 2);
  Appear(event);
  Press(0);
  ASSERT_TRUE(Shown()) << "the follow-up is shown after the first closed";
  EXPECT_EQ(Popup().ButtonCount(), 1);
  EXPECT_EQ(ButtonText(0), "选项2");
  Press(0);
  EXPECT_FALSE(Shown());

  struct Case {
    int id;
    bool found;
  };
  // Only 1999002 was filed above. An id whose table has no such row, or whose millions digit is 5
  // or 0, gives null.
  for (const Case c : {Case{2999999, false}, Case{5000001, false}, Case{0, false}, Case{1999002, true}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(tess::EventAppearHandler::FindEvent(c.id) != nullptr, c.found);
  }
}

TEST_F(EventAppearHandlerTest, ADeathOutcomeEndsTheLifeAndRaisesNoFollowUp) {
  const auto event = Event();
  Option(kEvent, 1);
  auto back = Outcome(1);
  back->death = 2;
  // The follow-up is the same event, which does have an option, so it would visibly reopen the
  // popup if it were raised.
  back->next = {{kEvent, 1}};
  Appear(event);
  Press(0);
  // Gives a wrongly raised follow-up a few frames to appear before its absence is checked.
  game().StepFrames(6);
  EXPECT_TRUE(Vesk().Master().Death());
  EXPECT_FALSE(Shown()) << "the follow-up of a death outcome is never raised";
}

TEST_F(EventAppearHandlerTest, APostOutcomeOffersAPostOfItsGroupAfterThisPopup) {
  const auto& groups = Conf().CareerItem2s;
  ASSERT_FALSE(groups.empty());
  const auto event = Event();
  Option(kEvent, 1);
  // Takes whichever career group comes first in the loaded tables, so the test does not depend on
  // a particular id.
  Outcome(1)->clevel = groups.begin()->first;
  Appear(event);
  Press(0);
  ASSERT_TRUE(Shown()) << "the offer follows";
  // The offer is recognised by the title of the PostAppoint form, since the post itself depends on
  // the group.
  EXPECT_EQ(Title(), tess::LanguageTool::Get(Conf().GetForm("PostAppoint")->title));
}

TEST_F(EventAppearHandlerTest, AnAdvertOptionPaysAndResolvesOnlyAfterTheReward) {
  const auto event = Event();
  Option(kEvent, 1, {{kMoney, 1}}, "AdsIncreaseAge");
  Outcome(1, "", {{kMoney, 5}});
  const int money = Money();
  Appear(event);
  Press(0);
  EXPECT_FALSE(Shown());
  // The cost and the gain are both applied by the time Press returns: a net change of +4. The
  // journal lists the click before the showing.
  EXPECT_EQ(Money(), money - 1 + 5);
  EXPECT_EQ(Journal("stat Ad"), (std::vector<std::string>{"stat AdClick6 1", "stat AdShow6 1"}));
}

TEST_F(EventAppearHandlerTest, AnOptionTappedWhileAToastRisesOverItTakesTheFirstTap) {
  using engine::ui::PointerEvent;
  constexpr int kEnergy = static_cast<int>(tess::data::MasterPropType::Energy);
  // A shipped event of the year (its options: energy, money, free), met by a master short of
  // money and with energy to spend.
  const auto event = Conf().EventItems.at(1000022);
  Vesk().Master().UpdProp(kMoney, 0);
  Vesk().Master().UpdProp(kEnergy, 100);
  Appear(event);
  ASSERT_TRUE(Shown());
  game().StepFrames(72);  // more than a second after the popup appeared
  Press(1);               // refused: its toast rises over the first option
  const auto* toast = game().Find("Canvas/ToastPanel/TextFloat");
  ASSERT_TRUE(toast->activeSelf());
  const std::string question = Content();
  // A finger's tap, pressed and released a few frames apart, where the toast lies over option 0.
  const auto box = engine::ui::CanvasRenderer::ToScreen(toast->transform().worldRect());
  const auto row = engine::ui::CanvasRenderer::ToScreen(Popup().ListControl->GetChild(0)->transform().worldRect());
  // Two units below the top of the area that toast and option share vertically. The check that
  // follows makes sure this point lies above the bottom of both.
  const float y = std::max(box.y, row.y) + 2;
  ASSERT_LT(y, std::min(box.y + box.h, row.y + row.h)) << "the toast lies over the option";
  // Down and Up are pushed separately with frames between them, so the press is held while the
  // toast is on screen. If the toast caught pointers, the option would not receive the tap.
  engine::ui::EventSystem::Push({PointerEvent::Type::Down, box.x + box.w / 2, y, 0, 0});
  game().StepFrames(6);
  engine::ui::EventSystem::Push({PointerEvent::Type::Up, box.x + box.w / 2, y, 0, 0});
  game().StepFrames(3);
  // The option costs 10 energy: 100 - 10 = 90.
  EXPECT_EQ(Vesk().GetProp(kEnergy), 90) << "the option is paid";
  EXPECT_NE(Content(), question) << "and its outcome told";
}

TEST_F(EventAppearHandlerTest, AnEventWithoutOptionsFailsBeforeThePopupAndIsReported) {
  Appear(Event());
  EXPECT_FALSE(Shown());
  // This failure leaves two error entries, unlike an activity event with nobody left to meet,
  // which leaves none.
  EXPECT_EQ(Journal("stat error").size(), 2u);
}

// Activity events that meet a figure or name a region.
class ActvtyEventTest : public EventAppearHandlerTest {
 protected:
  static constexpr int kActvty = 4999001;
  // A figure or region of 1 asks for one to be drawn, and its name replaces {0} in the
  // description. The row goes into the activity table, but its option is filed in the same map as
  // those of ordinary events. A second call replaces the row and appends another option.
  ConfPtr<EventItem> Actvty(int figure, int region) {
    auto row = std::make_shared<tess::EventActvty>();
    row->id = kActvty;
    row->name = "路遇";
    row->desc = "途中遇见{0}";
    row->figure = figure;
    row->region = region;
    Conf().EventActvty1s[kActvty] = row;
    Option(kActvty, 1);
    return row;
  }
  // Every figure met in this life but the one returned.
  int MeetAllButOne() {
    const auto& figures = Conf().FigureItem1s;
    int left = 0;
    for (const auto& [id, row] : figures) {
      // Picks the first figure whose occur is not past the current year and leaves it out. All
      // others are marked as met, including those still to come. The result stays 0 if no figure
      // qualifies, so callers that need one check for it.
      if (left == 0 && row->occur <= Vesk().Year()) {
        left = id;
        continue;
      }
      Vesk().Record().figures.insert(id);
    }
    return left;
  }
  // Two regions: 9901 without and 9902 with the regions 5 and 7 before it.
  void Regions() {
    auto& regions = Conf().RegionItems;
    // The loaded regions are removed so that these two are the only candidates and the draw is
    // predictable.
    regions.clear();
    for (const int id : {9901, 9902}) {
      auto row = std::make_shared<tess::RegionItem>();
      row->id = id;
      row->name = "地" + std::to_string(id);
      row->weight = 100;
      if (id == 9902) row->pre_lmt = {5, 7};
      regions[id] = row;
    }
  }
};

TEST_F(ActvtyEventTest, TheFigureNotYetMetIsMetSavedAndNamed) {
  const int left = MeetAllButOne();
  ASSERT_NE(left, 0);
  // Just one figure is left to meet, so the random choice can only fall on it and the name is
  // known beforehand.
  Appear(Actvty(1, 0));
  ASSERT_TRUE(Shown());
  const auto name = tess::data::FigureTool::Name(*Conf().FigureItem1s.at(left));
  EXPECT_EQ(Content(), "途中遇见" + name);
  EXPECT_TRUE(Vesk().Master().figures.contains(left));
  EXPECT_TRUE(Vesk().Record().figures.contains(left));
  EXPECT_FALSE(Vesk().Master().Changed()) << "saved";
}

TEST_F(ActvtyEventTest, WithEveryFigureMetNothingIsShownAndTheQueueGoesOn) {
  // Adding the one left out completes the set, so no figure remains to be drawn.
  Vesk().Record().figures.insert(MeetAllButOne());
  Appear(Actvty(1, 0));
  EXPECT_FALSE(Shown());
  // A second event proves that the skipped one was ended: had it stayed in progress, this one
  // would wait behind it.
  const auto next = Event();
  Option(kEvent, 2);
  Appear(next);
  EXPECT_TRUE(Shown()) << "the next event is shown";
  EXPECT_TRUE(Journal("stat error").empty());
}

TEST_F(ActvtyEventTest, ARegionIsDrawableOnlyWhenItsEarlierRegionsAreHeld) {
  Regions();
  auto& held = Vesk().Master().regions;
  held.clear();
  // 9901 is already held and 9902 lacks its earlier regions, so neither can be drawn and no popup
  // opens.
  held.insert(9901);
  Appear(Actvty(0, 1));
  EXPECT_FALSE(Shown()) << "9902 needs 5 and 7";
  // 5 and 7 have no rows in the region table here; being in the held set is enough to unlock 9902.
  held.insert(5);
  held.insert(7);
  Appear(Actvty(0, 1));
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Content(), "途中遇见地9902");
}

}  // namespace
}  // namespace flow_test

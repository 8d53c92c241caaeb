// Every text a player reads fits its box, at the phone's shape and at a landscape window, with the
// default story's data: the start of the game (preface, the opening story, the hub, its panels and
// the birth choice) and a life (the main view, every function panel and what its presses open,
// every popup and story on the way, the system menu and its panels).

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Screen.h"
#include "flow/GameControl.h"
#include "flow/StageManager.h"
#include "foundation/ScopedRandom.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
#include "screens/ScreenFixture.h"
#include "screens/TextFitCheck.h"
#include "ui/FlowControl.h"
#include "ui/FormControl.h"
#include "ui/HubFixture.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"

namespace flow_test {
namespace {

struct Shape {
  int width, height;
};
const Shape kShapes[] = {{720, 1280}, {1024, 768}};

std::string ShapeName(const testing::TestParamInfo<Shape>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// Closes every shown panel under root but keep.
void CloseFormsUnder(engine::GameObject& root, const tess::FormControl* keep = nullptr) {
  for (auto* form : root.GetComponentsInChildren<tess::FormControl>()) {
    if (form != keep && form->IsShow()) form->Close();
  }
}

// The story's lines are all out and its box has grown to take in its buttons.
bool StoryButtonsOut() {
  const auto& flow = tess::StageManager::Instance()->FlowControl;
  engine::GameObject* row = flow->ListControl->GetChild(0);
  const engine::GameObject* box = flow->ListControl->gameObject().parent();
  if (row == nullptr || !row->activeInHierarchy()) return false;
  const engine::Rect r = row->transform().worldRect(), b = box->transform().worldRect();
  return r.y >= b.y - 0.5f;  // the row lies inside the box, not below its bottom edge
}

// Rich enough that presses are paid and go on to what they open, and with the story's longest
// lists: every figure met, every post held (ending in a civil one), every estate owned.
void PrepareLongLists(tess::data::VeskData& vesk) {
  auto& conf = tess::ConfManager::Instance();
  auto& master = vesk.Master();
  for (const auto& [id, figure] : conf.FigureItem1s) master.figures[id] = 20;
  int civil = 0;
  for (const auto& [id, post] : conf.CareerItem1s) {
    if (id / 10000 == 4) {
      civil = id;
    } else {
      master.UpdProp(static_cast<int>(tess::data::MasterPropType::Post), id);
    }
  }
  master.UpdProp(static_cast<int>(tess::data::MasterPropType::Post), civil);
  for (const auto& [id, estate] : conf.EstateItems) master.UpdEstate(id, 1);
  master.UpdProp(static_cast<int>(tess::data::MasterPropType::Money), 50000);
  master.UpdProp(static_cast<int>(tess::data::MasterPropType::Energy), 100);
  master.Change();
}

// A popup or a story shows all its text at once, none scrolled away under its title, in a box
// on the screen.
void ExpectWholeInSight(const tess::DialogControl& dialog, const std::string& screen) {
  const engine::GameObject& content = dialog.ContentText->gameObject();
  const float shown = content.parent()->transform().rect().height;
  EXPECT_LE(content.transform().rect().height, shown + 0.5f)
      << screen << ": the text scrolls lines out of sight: " << dialog.ContentText->text();
  const auto box = engine::ui::CanvasRenderer::ToScreen(dialog.ListControl->gameObject().parent()->transform().worldRect());
  const auto canvas = engine::ui::CanvasRenderer::ToScreen(engine::GameObject::Find("Canvas")->transform().worldRect());
  EXPECT_TRUE(box.y >= canvas.y - 0.5f && box.y + box.h <= canvas.y + canvas.h + 0.5f)
      << screen << ": the box runs off the screen";
}

class LifeTextFitTest : public ScreenFixture, public testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    engine::ui::Screen::SetSize(GetParam().width, GetParam().height);
    ScreenFixture::SetUp();
  }

  void PrepareLife(tess::data::VeskData& vesk) override { PrepareLongLists(vesk); }

  bool Dead() { return Vesk().Master().Death(); }

  // The second half of the sweep as the ruler holding a military post: the other office, the
  // palace, and the ruler's view of the forces.
  void BecomeRuler() {
    auto& master = Vesk().Master();
    int military = 0;
    for (const auto& [id, post] : tess::ConfManager::Instance().CareerItem1s) {
      if (id / 10000 == 5) military = id;
    }
    master.UpdProp(static_cast<int>(tess::data::MasterPropType::Post), military);
    master.UpdProp(static_cast<int>(tess::data::MasterPropType::Sign), 503);
  }

  // Checks what a press brought up, then answers it with its first button and checks what the
  // answer brings in turn (an event, its story), a few steps deep.
  void Follow(const std::string& screen) {
    auto* stage = tess::StageManager::Instance();
    for (int step = 0; step < 8 && !Dead(); ++step) {
      SkipAdvert();
      game().StepFrames(3);
      if (stage->PopupControl->IsShow() && stage->PopupControl->ButtonCount() > 0) {
        fit.Check(screen + "/popup");
        ExpectWholeInSight(*stage->PopupControl, screen + "/popup");
        ClickPopupButton(0);
      } else if (stage->FlowControl->IsShow()) {
        game().StepUntil(StoryButtonsOut, 30.0);
        fit.Check(screen + "/story");
        ExpectWholeInSight(*stage->FlowControl, screen + "/story");
        if (!StoryButtonsOut()) return;
        Click(*stage->FlowControl->ListControl->GetChild(0));
      } else {
        return;
      }
    }
    SkipAdvert();
    if (Dead()) {
      game().StepFrames(30);
      fit.Check("Result");
    } else {
      CloseEventPanels();
    }
  }

  // A rewarded advert plays on its own screen over everything until it ends.
  void SkipAdvert() {
    const auto playing = [] {
      const auto* screen = engine::GameObject::Find("Canvas/AdvertScreen");
      return screen != nullptr && screen->activeInHierarchy();
    };
    game().StepUntil([&] { return !playing(); }, 60.0);
  }

  // The panel as opened, then after each of its presses (tabs, rows, sub-panels).
  void SweepPanel(engine::GameObject& panel) {
    const std::string name = panel.name();
    fit.Check(name);
    std::vector<engine::GameObject*> presses;
    for (auto* button : panel.GetComponentsInChildren<engine::ui::Button>()) {
      if (button->gameObject().name() != "Close") presses.push_back(&button->gameObject());
    }
    for (engine::GameObject* button : presses) {
      if (Dead() || !panel.activeInHierarchy()) return;
      if (!button->activeInHierarchy()) continue;
      Click(*button);
      const std::string screen = name + "/" + button->name();
      fit.Check(screen);
      Follow(screen);
    }
  }

  // The system menu and the panels its buttons open; it can end the life or quit, so only these.
  void SweepSystem(engine::GameObject& menu) {
    fit.Check("System");
    const auto* form = menu.GetComponent<tess::FormControl>();
    engine::GameObject* buttons = menu.FindChild("Box/Buttons");
    ASSERT_NE(buttons, nullptr);
    for (std::size_t i = 0; i < buttons->childCount(); ++i) {
      engine::GameObject* button = buttons->GetChild(i);
      if (!button->activeInHierarchy()) continue;
      Click(*button);
      fit.Check("System/" + button->name());
      CloseFormsUnder(Stage("ShowPanel"));
      CloseFormsUnder(menu, form);
    }
    menu.GetComponent<tess::FormControl>()->Close();
  }

  TextFitCheck fit{GetParam().width, GetParam().height};
  static constexpr int kYears = 24, kEvery = 4;
};

TEST_P(LifeTextFitTest, EveryScreenOfALifeShowsItsTextsWhole) {
  tess::ScopedRandom random(1);
  fit.Check("Vesk");
  std::set<int> opened;
  // Lists fill as the life goes on (posts held, figures met, estates bought): each panel is swept
  // when it first appears and again every few years.
  for (int year = 0; year < kYears && !Dead(); ++year) {
    if (year == kYears / 2) BecomeRuler();
    for (int id = 1; id <= 15 && !Dead(); ++id) {
      engine::GameObject& func = Stage("Vesk/Funcs/Func" + std::to_string(id));
      if (!func.activeInHierarchy()) continue;
      if (!opened.insert(id).second && year % kEvery != 0) continue;
      Click(func);
      if (auto& menu = Stage("System"); menu.activeInHierarchy()) {
        SweepSystem(menu);
        continue;
      }
      // The panels the button opened; the stage's popup and story are answered where they open.
      const auto* stage = tess::StageManager::Instance();
      for (auto* form : Stage("ShowPanel").GetComponentsInChildren<tess::FormControl>()) {
        const bool dialog = form == stage->PopupControl.Get() || form == stage->FlowControl.Get();
        if (form->IsShow() && !dialog && form->gameObject().parent() == &Stage("ShowPanel")) SweepPanel(form->gameObject());
      }
      if (!Dead()) CloseFormsUnder(Stage("ShowPanel"));
    }
    if (Dead()) break;
    Click(Stage("Vesk/Bottom/Next"));
    Follow("Year");
    fit.Check("Vesk");
    game().StepUntil([&] { return !Stage("Vesk/Bottom/Cold").activeInHierarchy(); }, 10.0);
  }
  EXPECT_EQ(opened.size(), 15u) << "the sweep missed a function panel";
  EXPECT_GT(fit.screenCount(), 40u);
  EXPECT_EQ(fit.cutCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LifeTextFitTest, testing::ValuesIn(kShapes), ShapeName);

class StartTextFitTest : public hub_test::HubFixture, public testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override { engine::ui::Screen::SetSize(GetParam().width, GetParam().height); }

  TextFitCheck fit{GetParam().width, GetParam().height};
};

TEST_P(StartTextFitTest, ThePrefaceTheOpeningStoryAndTheHubShowTheirTextsWhole) {
  StartGame(0);
  const std::string start = std::string(kPrefac) + "/StartButton";
  ASSERT_TRUE(game().StepUntil([&] { return Visible(start); }, 30.0));
  fit.Check("Preface");
  Click(start);

  // The opening story of the new life, every line in sight once its buttons are out.
  const auto& flow = tess::StageManager::Instance()->FlowControl;
  ASSERT_TRUE(game().StepUntil([&] { return flow->IsShow(); }, 5.0));
  ASSERT_TRUE(game().StepUntil(StoryButtonsOut, 30.0));
  game().StepFrames(2);
  fit.Check("Story");
  ExpectWholeInSight(*flow, "Story");
  Click(*flow->ListControl->GetChild(0));

  // The hub, each panel its buttons open, and the birth choice.
  ASSERT_TRUE(tess::GameControl::Instance()->ChangeView(tess::GameView::Start, 0));
  game().StepFrames(2);
  fit.Check("Hub");
  engine::GameObject& buttons = Object(std::string(kSpace) + "/Buttons");
  for (std::size_t i = 0; i < buttons.childCount(); ++i) {
    engine::GameObject& button = *buttons.GetChild(i);
    if (!button.activeInHierarchy()) continue;
    Click(button);
    fit.Check("Hub/" + button.name());
    CloseFormsUnder(Object(std::string(kStart) + "/ShowPanel"));
  }
  Click(std::string(kSpace) + "/StartButton");
  ASSERT_TRUE(Visible(kBorn));
  fit.Check("Born");
  EXPECT_EQ(fit.cutCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, StartTextFitTest, testing::ValuesIn(kShapes), ShapeName);

}  // namespace
}  // namespace flow_test

namespace flow_test {
namespace {

// The shipped texts with every figure's description far longer than a row holds.
std::string LongFigureDescriptions(const std::string& text) {
  std::ifstream in(std::string(TESS_ASSET_DIR) + "/Config/lang_info.json");
  std::stringstream out;
  for (std::string line; std::getline(in, line);) {
    const bool figure = line.find("\"key\": \"FigureItem_") != std::string::npos &&
                        line.find("_Desc\"") != std::string::npos;
    if (figure) {
      const std::string key = line.substr(line.find("FigureItem_"), line.find("_Desc\"") + 5 - line.find("FigureItem_"));
      line = "{\"key\": \"" + key + "\", \"schinese\": \"" + text + "\", \"tchinese\": \"" + text + "\"},";
    }
    out << line << "\n";
  }
  return out.str();
}

class LongDescriptionTest : public ScreenFixture {
 protected:
  void SetUp() override {
    UseAssets(Overlay({{"Config/lang_info.json", LongFigureDescriptions(kLong)}}, {"Config/lang_info.json"}));
    ScreenFixture::SetUp();
  }
  void PrepareLife(tess::data::VeskData& vesk) override { PrepareLongLists(vesk); }

  static constexpr const char* kLong =
      "少年时随父行商走遍南北，中年弃商从文，晚年隐居山中著书立说，门生故旧遍布朝野，"
      "一言可定一州之事，却始终不肯出仕，只说天下事自有天下人去管。";
};

TEST_F(LongDescriptionTest, ADescriptionLongerThanItsRowFailsTheCheckWithItsScreenPathAndText) {
  Click(Stage("Vesk/Funcs/Func8"));
  ASSERT_TRUE(Stage("ShowPanel/Figure").activeInHierarchy());
  game().StepFrames(2);
  TextFitCheck fit(720, 1280);
  testing::TestPartResultArray failures;
  {
    const testing::ScopedFakeTestPartResultReporter catcher(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    fit.Check("Figure");
  }
  ASSERT_GT(failures.size(), 0);
  EXPECT_GT(fit.cutCount(), 0);
  EXPECT_TRUE(failures.GetTestPartResult(0).nonfatally_failed());
  EXPECT_THAT(failures.GetTestPartResult(0).message(),
              testing::AllOf(testing::HasSubstr("720x1280, Figure: "), testing::HasSubstr("/Figure/Box/"),
                             testing::HasSubstr("/MainItem/Desc: "), testing::HasSubstr(kLong)));
}

}  // namespace
}  // namespace flow_test

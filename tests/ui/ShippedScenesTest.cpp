// The shipped scenes hold the components the game relies on, as the player's app starts them:
// scene "load", then "main", on the real assets.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfManager.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sound.h"
#include "flow/GameConfig.h"
#include "flow/GameControl.h"
#include "flow/LoadControl.h"
#include "flow/PopupHandlerFixture.h"
#include "flow/StageManager.h"
#include "flow/StartupFixture.h"
#include "ui/HubFixture.h"
#include "foundation/TaskService.h"
#include "life/FamilyData.h"
#include "life/VeskData.h"
#include "services/ChnlControl.h"
#include "services/CmtHandler.h"
#include "services/HandlerRegistry.h"
#include "services/StatControl.h"
#include "ui/DebugControl.h"
#include "ui/FontControl.h"
#include "ui/LudraControl.h"
#include "ui/ProjControl.h"
#include "ui/SdkControl.h"
#include "ui/SoundControl.h"
#include "ui/StartManager.h"
#include "ui/UIManager.h"

namespace scenes_test {

// Counts the review requests the game makes.
class CountingCmt : public tess::CmtHandler {
 public:
  // Static because the handler is made by its registered name and the test holds no instance to
  // ask. The count also lives through relaunches, so a test sets it to 0 first.
  static int& Calls() {
    static int calls = 0;
    return calls;
  }
  // Both calls answer at once through Back, as there is no real service to wait for.
  void Init(const tess::Record&) override { Back(); }
  void Call() override {
    ++Calls();
    Back();
  }
};
// Registers the class under the name that the launch test writes into chnl.json as the handler.
SDK_HANDLER(CountingCmt);

namespace {

// The one instance of T in the loaded and kept objects. Components that work from the start must
// be active and enabled; a panel's manager may sit on a panel that is hidden until it is needed.
template <typename T>
T& One(std::string_view type, bool live = true) {
  std::vector<T*> found;
  // The search takes in inactive children as well, so a hidden duplicate is counted too.
  for (engine::GameObject* root : engine::SceneManager::RootObjects()) {
    for (T* c : root->GetComponentsInChildren<T>(true)) found.push_back(c);
  }
  // Throws because a function that returns a reference cannot use ASSERT; GoogleTest reports the
  // exception as a failure of the test. Both no instance and several end here, with the count in
  // the message.
  if (found.size() != 1) throw std::runtime_error(std::string(type) + ": " + std::to_string(found.size()) + " in the scenes");
  T& one = *found.front();
  if (live) {
    EXPECT_TRUE(one.gameObject().activeInHierarchy() && one.enabled()) << type << " is not live";
  }
  return one;
}

// The scene lists clips without an extension, and either format will do.
bool ClipExists(const std::string& clip) { return engine::Resources::FindFile(clip, {".wav", ".ogg"}).has_value(); }

using ShippedScenesTest = flow_test::StartupFixture;

TEST_F(ShippedScenesTest, LoadThenMainHoldEachComponentOnceAndBound) {
  ASSERT_TRUE(game().LoadScene("load"));
  game().Step();
  // Taken before the main scene loads, so that comparing addresses later shows the same object was
  // kept and not made anew.
  auto& stat = One<tess::StatControl>("StatControl");
  EXPECT_EQ(&stat.gameObject(), engine::GameObject::Find("Loader", true)) << "made once per start, with the loader";
  EXPECT_EQ(tess::StatControl::Instance(), &stat);
  ASSERT_TRUE(RunToMain());
  game().StepFrames(2);

  One<tess::LoadControl>("LoadControl");
  EXPECT_EQ(&One<tess::StatControl>("StatControl"), &stat) << "the counter outlives scene load";
  // One start is counted although two scenes were loaded.
  EXPECT_EQ(engine::Prefs::Instance().GetInt(tess::StatControl::kStartCntKey, 0), 1);
  One<tess::GameControl>("GameControl");
  One<tess::TaskService>("TaskService");
  One<tess::GameConfig>("GameConfig");
  One<tess::StartManager>("StartManager");
  One<tess::StageManager>("StageManager", false);
  One<tess::UIManager>("UIManager");
  One<tess::SdkControl>("SdkControl");
  One<tess::ChnlControl>("ChnlControl");

  const auto& sound = One<tess::SoundControl>("SoundControl");
  ASSERT_FALSE(sound.MusicAssets.empty());
  ASSERT_FALSE(sound.EffctAssets.empty());
  for (const auto& clip : sound.MusicAssets) EXPECT_TRUE(ClipExists(clip)) << clip;
  for (const auto& clip : sound.EffctAssets) EXPECT_TRUE(ClipExists(clip)) << clip;

  const auto& ludra = One<tess::LudraControl>("LudraControl");
  // Read back from the screen, so the component must have applied its setting and not merely hold
  // it.
  EXPECT_EQ(engine::ui::Screen::targetFrameRate(), ludra.FrameRate);
  EXPECT_EQ(ludra.FrameRate, 30);
  EXPECT_TRUE(engine::ui::Screen::keepAwake());

  const auto& font = One<tess::FontControl>("FontControl");
  EXPECT_TRUE(engine::Resources::Exists(font.FontInit)) << font.FontInit;

  const auto& proj = One<tess::ProjControl>("ProjControl");
  EXPECT_TRUE(std::filesystem::exists(game().dataDir() / "icon.png")) << "exported at the first start";
  EXPECT_EQ(std::filesystem::path(proj.IconPath()), game().dataDir() / "icon.png");

  const auto& debug = One<tess::DebugControl>("DebugControl");
  // Both are bound in the scene, so the binding is asserted before the panel is dereferenced.
  ASSERT_TRUE(debug.PrintPanel);
  ASSERT_TRUE(debug.PrintText);
  EXPECT_FALSE(debug.PrintPanel->activeSelf()) << "closed unless the debug flag is stored";
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(ShippedScenesTest, AStoredDebugFlagOpensThePrintPanel) {
  // Stored before the scenes load, so that the start already finds it.
  engine::Prefs::Instance().SetInt(tess::DebugControl::kFlagKey, 1);
  game().LoadScene("load");
  ASSERT_TRUE(RunToMain());
  const auto& debug = One<tess::DebugControl>("DebugControl");
  ASSERT_TRUE(debug.PrintPanel);
  // Looks at the whole chain of parents, because an active panel under a hidden parent would not
  // be seen.
  EXPECT_TRUE(debug.PrintPanel->activeInHierarchy());
  tess::DebugControl::Instance()->Print("year 3");
  EXPECT_EQ(debug.PrintText->text(), "year 3");
}

TEST_F(ShippedScenesTest, ThreeLaunchesCountThreeStartsAndAskForAReviewOnTheThird) {
  // The overlay gives the cmt service the counting handler and lists that service in the load
  // flow, so the handler is in place once start-up is done.
  const auto assets = Overlay({{"chnl.json", R"({"plat": 1, "chnl": 10002, "game": 10005,
      "cmt": {"hdlr": "CountingCmt"}})"}, {"flow.json", R"({"load": [{"kind": 1, "servs": ["cmt"]}], "work": []})"}});
  CountingCmt::Calls() = 0;
  std::vector<int> reviews;
  for (int launch = 1; launch <= 3; ++launch) {
    // The first launch uses the game the fixture made. The later ones restart it with the
    // preferences kept, which is what lets the count rise.
    if (launch > 1) Relaunch();
    // Has to come after Relaunch and before the scene loads, so that this start reads the overlay.
    UseAssets(assets);
    game().LoadScene("load");
    ASSERT_TRUE(RunToMain()) << "launch " << launch;
    game().StepFrames(3);
    ASSERT_NE(tess::StatControl::Instance(), nullptr);
    EXPECT_EQ(tess::StatControl::Instance()->StartCnt(), launch);
    EXPECT_EQ(engine::Prefs::Instance().GetInt(tess::StatControl::kStartCntKey, 0), launch);
    reviews.push_back(CountingCmt::Calls());
  }
  // Each entry is the total up to that launch, so 0, 0, 1 means a single request, made on the
  // third.
  EXPECT_EQ(reviews, (std::vector<int>{0, 0, 1}));
  EXPECT_GT(engine::Prefs::Instance().GetFloat(tess::StatControl::kPlayTimeKey, 0), 0.f)
      << "play time is kept when the app quits";
}

TEST_F(ShippedScenesTest, EverySoundATemplateNamesIsAClipOfTheScene) {
  game().LoadScene("load");
  ASSERT_TRUE(RunToMain());
  const auto& sound = One<tess::SoundControl>("SoundControl");
  std::vector<std::string> names;
  // Templates name a clip in its short form, so the scene's paths are cut to the same form before
  // they are compared.
  for (const auto& clip : sound.EffctAssets) names.emplace_back(engine::ui::Sound::ClipName(clip));
  const auto& forms = tess::ConfManager::Instance().FormInfos;
  ASSERT_FALSE(forms.empty());
  for (const auto& [key, form] : forms) {
    // A template may name no sound, and then there is nothing to look for.
    if (form->sound.empty()) continue;
    EXPECT_NE(std::find(names.begin(), names.end(), form->sound), names.end())
        << "template " << key << " names sound \"" << form->sound << "\" that the scene does not list";
  }
}

// Records what the game plays instead of sending it to the speakers.
struct RecordingOutput : tess::SoundControl::Output {
  std::vector<std::string> effects;
  bool PlayMusic(std::string_view) override { return true; }
  void StopMusic() override {}
  // Music counts as always playing, so the control has no ended track to follow with another.
  bool MusicPlaying() const override { return true; }
  void SetMusicVolume(float) override {}
  bool PlayEffect(std::string_view clip) override {
    effects.emplace_back(clip);
    return true;
  }
  void StopEffect() override {}
  // Effects count as over at once, so none of them holds the music back.
  bool EffectPlaying() const override { return false; }
  void SetEffectVolume(float) override {}
};

// A start-up fixture whose game plays into a recording.
template <typename Fixture>
class Recorded : public Fixture {
 protected:
  // The member is declared below but initialised before this body runs, so the output exists here.
  // GoogleTest calls SetUp only after construction, so the recording is already in place by then.
  Recorded() { tess::SoundControl::UseOutputForTests(out); }
  // Takes the recording out again, so that a later test does not play into it.
  ~Recorded() override { tess::SoundControl::UseOutputForTests(nullptr); }
  std::shared_ptr<RecordingOutput> out = std::make_shared<RecordingOutput>();
};

using PopupSoundTest = Recorded<flow_test::PopupHandlerFixture>;

TEST_F(PopupSoundTest, ABirthPopupPlaysTheBirthClip) {
  auto mother = Member(3, 0, 30);
  auto child = Member(10, 0, 0);
  ASSERT_TRUE(Vesk().Family().AddCostar(mother));
  ASSERT_TRUE(Vesk().Family().AddCostar(child));
  // Whatever was played during the preparations is dropped, so that only the popup's own sound
  // counts.
  out->effects.clear();
  Raise("FamilyBorn", {{"mother", mother}, {"child", child}});
  ASSERT_TRUE(Shown());
  EXPECT_EQ(out->effects, std::vector<std::string>{"Sound/birth"});
}

using SilentPopupTest = Recorded<hub_test::HubFixture>;

TEST_F(SilentPopupTest, TheHubsNotOpenPopupPlaysNoSound) {
  StartGame(1);
  out->effects.clear();
  Click(std::string(kSpace) + "/Buttons/Color");
  // The popup has to be on screen, or the silence checked next would prove nothing.
  ASSERT_TRUE(Visible(kPopup));
  EXPECT_TRUE(out->effects.empty()) << out->effects.front();
}

}  // namespace
}  // namespace scenes_test

// The services that show a form or leave the game: the agreement, the update prompts, the list
// forms, the forum link, and the recommended games without those already installed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "platform/AndroidPlayer.h"
#include "platform/Browser.h"
#include "services/AdrContext.h"
#include "services/MakerServer.h"
#include "services/QenAgrtHandler.h"
#include "services/QenCredHandler.h"
#include "services/QenRecHandler.h"
#include "services/QenUpdHandler.h"
#include "services/SdkFixture.h"

namespace {

// Stands in for the device's package list, which a test fills through the public set.
class InstalledPackages : public platform::PackageManager {
 public:
  std::string getPackageInfo(const std::string& name, int /*flags*/) override {
    // A package that is not installed is reported by an exception, not by an empty result.
    if (!installed.contains(name)) throw std::runtime_error("not installed: " + name);
    return name;
  }
  std::set<std::string> installed;
};

// Adds to the SDK fixture what forms need: small prefabs, a canvas to hang them on and a local
// server for the services' data. The platform singletons are reset on both sides of a test, so an
// opener or package manager set by one does not reach the next.
class ServFormTest : public testing_support::SdkFixture {
 protected:
  ServFormTest() {
    platform::AndroidPlayer::ResetInstance();
    tess::AdrContext::ResetInstance();
    platform::Browser::ResetInstance();
    std::filesystem::create_directories(assets_ / "Prefab");
    for (const char* form : {"AgrtForm", "CredForm", "FupdForm", "NupdForm"}) {
      // For "AgrtForm" this writes Prefab/AgrtForm.json with just {"name": "AgrtForm"}, enough for
      // a form to be created and found by name.
      std::ofstream(assets_ / "Prefab" / (std::string(form) + ".json")) << R"({"name": ")" << form << "\"}";
    }
  }
  ~ServFormTest() override {
    platform::AndroidPlayer::ResetInstance();
    tess::AdrContext::ResetInstance();
    platform::Browser::ResetInstance();
  }
  // Takes the quoted service names and the matching members of the channel JSON. The flow has one
  // init step only, so handlers exist afterwards but none has been called; the tests do that
  // themselves.
  void Run(const std::string& servs, const std::string& services) {
    Start(R"({"load": [{"kind": 1, "servs": [)" + servs + "]}]}",
          R"({"plat": 1, "chnl": 2, "game": 3, )" + services + "}");
    bool done = false;
    sdk().Load([&] { done = true; });
    // Steps the engine because a handler may wait for the server's answer before it reports back.
    // A failed ASSERT leaves only Run, not the calling test.
    ASSERT_TRUE(engine_.StepUntil([&] { return done; }));
  }
  // Initialised after the base class has set up the engine, and before any form looks for its
  // parent.
  engine::GameObject* canvas_ = engine::GameObject::Create("Canvas");
  testing_support::MakerServer server_;
};

TEST_F(ServFormTest, TheAgreementHoldsTheStepUntilAgreedOnce) {
  Run(R"("agrt")", R"("agrt": {"hdlr": "QenAgrtHandler", "save": "Test.Agreed", "priv": "p", "serv": "s"})");
  EXPECT_EQ(ctrl().PrivUrl(), "p");
  EXPECT_EQ(ctrl().ServUrl(), "s");
  auto* agrt = dynamic_cast<tess::QenAgrtHandler*>(ctrl().Get("agrt"));
  int backs = 0;
  // The first call shows the form and keeps the callback back until Agree().
  ctrl().CallAgrt([&] { ++backs; });
  ASSERT_NE(agrt->agrt_form(), nullptr);
  EXPECT_EQ(canvas_->Find("AgrtForm"), agrt->agrt_form());
  EXPECT_EQ(backs, 0);
  agrt->Agree();
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(canvas_->Find("AgrtForm"), nullptr);
  EXPECT_EQ(engine::Prefs::Instance().GetInt("Test.Agreed"), 1);
  // The agreement is now stored under "Test.Agreed", so this call completes without a form.
  ctrl().CallAgrt([&] { ++backs; });
  EXPECT_EQ(backs, 2) << "agreed before: no form";
  EXPECT_EQ(agrt->agrt_form(), nullptr);
}

TEST_F(ServFormTest, TheForcedUpdateStaysAndTheOptionalOneCloses) {
  struct Case {
    const char* min;
    const char* form;
    bool completesOnClose;
  };
  // Only the minimum version differs. With 99.0.0 the forced form must come up, with 0.0.1 the
  // optional one; the newest version is 99.0.0 both times, so an update is on offer in each case.
  for (const Case& c : {Case{"99.0.0", "FupdForm", false}, Case{"0.0.1", "NupdForm", true}}) {
    SCOPED_TRACE(c.form);
    // Lets Start initialise again with this case's configuration; the engine and its canvas stay.
    tess::SdkManager::ResetInstance();
    // Clears what an earlier pass may have stored, so that both cases begin from the same
    // settings.
    engine::Prefs::Instance().DeleteKey("Test.NewVer");
    server_.Answer("/upd", std::string(R"({"data": {"min_ver": ")") + c.min +
                               R"(", "max_ver": "99.0.0", "upd_url": "http://u"}})");
    Run(R"("upd")", R"("upd": {"hdlr": "QenUpdHandler", "url": ")" + server_.Url("/upd") + R"(", "save": "Test.NewVer"})");
    auto* upd = dynamic_cast<tess::QenUpdHandler*>(ctrl().Get("upd"));
    bool back = false;
    ctrl().CallUpd([&] { back = true; });
    ASSERT_NE(upd->use_form(), nullptr);
    EXPECT_EQ(upd->use_form()->name(), c.form);
    EXPECT_FALSE(back);
    // Only the optional form is closed here, and closing it completes the call. For the forced one
    // it is enough that the form is up and the callback has not run.
    if (c.completesOnClose) {
      upd->CloseForm();
      EXPECT_TRUE(back);
      EXPECT_EQ(upd->use_form(), nullptr);
    }
  }
}

TEST_F(ServFormTest, AListFormShowsTheRowsAndCompletesWhenClosed) {
  server_.Answer("/cred", R"({"data": [{"id": 1, "name": "Art", "val": "A", "url": "u"}]})");
  Run(R"("cred")", R"("cred": {"hdlr": "QenCredHandler", "url": ")" + server_.Url("/cred") + "\"}");
  auto* cred = dynamic_cast<tess::QenCredHandler*>(ctrl().Get("cred"));
  bool back = false;
  // The rows were already fetched during the init step, so the form is there as soon as the call
  // returns.
  ctrl().Call("cred", [&] { back = true; });
  ASSERT_NE(cred->form(), nullptr);
  EXPECT_EQ(cred->form()->transform().localScale().x, 1);
  EXPECT_EQ(cred->datas().size(), 1u);
  EXPECT_FALSE(back);
  cred->CloseForm();
  EXPECT_TRUE(back);
  EXPECT_EQ(canvas_->Find("CredForm"), nullptr);
}

TEST_F(ServFormTest, InstalledGamesAreNotRecommended) {
  auto packages = std::make_shared<InstalledPackages>();
  packages->installed = {"com.game.installed"};
  // Set before Run, because the rows are read right after the init step with no call in between.
  platform::AndroidPlayer::Instance().currentActivity()->SetPackageManager(packages);
  server_.Answer("/rec", R"({"data": [)"
                         R"({"url": "u1", "name": "Have", "icon": "i", "code": "com.game.installed", "desc": "d", "prio": 1},)"
                         R"({"url": "u2", "name": "New", "icon": "i", "code": "com.game.new", "desc": "d", "prio": "3"},)"
                         R"({"url": "u3", "name": "Bad", "icon": "i", "code": "com.game.bad", "desc": "d", "prio": "high"}]})");
  // Of three rows one is left: "Have" is installed, "Bad" has a weight that is no number, and
  // "New" stays with its weight "3" read as the number 3.
  Run(R"("rec")", R"("rec": {"hdlr": "QenRecHandler", "url": ")" + server_.Url("/rec") + "\"}");
  const auto& rows = dynamic_cast<tess::QenRecHandler*>(ctrl().Get("rec"))->datas();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Name(), "New");
  EXPECT_EQ(rows[0].Prio(), 3);
}

// On a desktop nothing is installed that could be asked about: every game stays, and only the
// malformed row is logged, with where its parse failed.
TEST_F(ServFormTest, TheDesktopRecommendsEveryGameQuietly) {
  server_.Answer("/rec", R"({"data": [)"
                         R"({"url": "u1", "name": "One", "icon": "i", "code": "com.game.one", "desc": "d", "prio": 1},)"
                         R"({"url": "u2", "name": "Two", "icon": "i", "code": "com.game.two", "desc": "d", "prio": 2},)"
                         R"({"url": "u3", "name": "Bad", "icon": "i", "code": "com.game.bad", "desc": "d", "prio": "high"}]})");
  Run(R"("rec")", R"("rec": {"hdlr": "QenRecHandler", "url": ")" + server_.Url("/rec") + "\"}");
  EXPECT_EQ(dynamic_cast<tess::QenRecHandler*>(ctrl().Get("rec"))->datas().size(), 2u);
  // The one error belongs to "Bad". Looking at the other two games must not log anything.
  EXPECT_EQ(engine_.Count(engine::Log::Level::Error), 1);
  EXPECT_TRUE(Logged(engine::Log::Level::Error, "RecData::Parse")) << "the stack trace names where it failed";
}

TEST_F(ServFormTest, TheForumOpensInTheBrowser) {
  std::vector<std::string> opened;
  // Takes the place of the real browser and records each address; returning true reports it as
  // opened.
  platform::Browser::Instance().SetOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  Run(R"("frm", "cmt")", R"("frm": {"hdlr": "QenFrmHandler", "url": "https://forum.example/t"}, "cmt": {"hdlr": "AppleCmtHandler"})");
  bool back = false;
  ctrl().CallFrm([&] { back = true; });
  EXPECT_TRUE(back);
  EXPECT_EQ(opened, std::vector<std::string>{"https://forum.example/t"});
  back = false;
  // "cmt" is configured with nothing but its handler name and must still report back at once, or a
  // flow that calls it would wait.
  ctrl().CallCmt([&] { back = true; });
  EXPECT_TRUE(back);
}

}  // namespace

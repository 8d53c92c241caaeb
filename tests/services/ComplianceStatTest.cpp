// The anti-addiction checks and the statistics over their desktop stand-ins, and the start
// counter with the play time.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "foundation/JsonText.h"
#include "foundation/StorageTool.h"
#include "platform/StatsStandIn.h"
#include "services/FcmStandIn.h"
#include "services/SdkFixture.h"
#include "services/StatControl.h"
#include "services/TapFcmHandler.h"
#include "services/UmengStatHandler.h"

namespace {

class ComplianceStatTest : public testing_support::SdkFixture {
 protected:
  // Creates the services with an Init step, then a Call step of "fcm"; true when it passed.
  bool RunFcm(const std::string& fcm, int frames = 3) {
    // Step kind 1 initialises both services and kind 2 calls them, so done turns true only after
    // the fcm call has completed as well.
    Start(R"({"load": [{"kind": 1, "servs": ["log", "fcm"]}, {"kind": 2, "servs": ["log", "fcm"]}]})",
          R"({"plat": 1, "chnl": 2, "game": 3, "log": {"hdlr": "QenLogHandler", "save": "Test.Id"}, "fcm": )" + fcm +
              "}");
    bool done = false;
    sdk().Load([&] { done = true; });
    EXPECT_FALSE(done) << "the answer comes on a later frame";
    engine_.Step(frames);
    return done;
  }
  static constexpr const char* kTap =
      R"({"hdlr": "TapFcmHandler", "key": "client", "token": "secret", "save": "Test.Stamp"})";
};

TEST_F(ComplianceStatTest, TheDesktopPlayerPassesEitherCheck) {
  EXPECT_TRUE(RunFcm(R"({"hdlr": "HykbFcmHandler", "key": "game"})"));
  EXPECT_TRUE(dynamic_cast<tess::FcmHandler*>(ctrl().Get("fcm"))->Complianced());
  const auto& first = dynamic_cast<tess::FcmStandIn*>(ctrl().Get("fcm"))->sdk().settings();
  EXPECT_EQ(first.gameId, "game");
  EXPECT_TRUE(first.portrait);
  // Drops the manager of the first run, so that RunFcm builds the services again from the other
  // configuration.
  tess::SdkManager::ResetInstance();
  EXPECT_TRUE(RunFcm(kTap));
  const auto& second = dynamic_cast<tess::FcmStandIn*>(ctrl().Get("fcm"))->sdk().settings();
  EXPECT_EQ(second.clientId, "client");
  EXPECT_EQ(second.clientToken, "secret");
  EXPECT_TRUE(second.showSwitchAccount);
  EXPECT_FALSE(second.useAgeRange);
  EXPECT_TRUE(Logged(engine::Log::Level::Info, "TapFcm code: 500 error Message: "));
  EXPECT_FALSE(engine::Engine::Instance().quitRequested());
}

// Both kinds of failure leave the step open, so done stays false; they differ in whether the game
// is asked to quit. Of the listed codes 2003, 1100 and 9002 quit, while 2006 and 1030 only hold
// the step.
TEST_F(ComplianceStatTest, FailureCodesQuitOrHoldTheStep) {
  struct Case {
    const char* fcm;
    int code;
    bool quits;
  };
  for (const Case& c : {Case{R"({"hdlr": "HykbFcmHandler", "key": "game", "code": 2003})", 2003, true},
                        Case{R"({"hdlr": "HykbFcmHandler", "key": "game", "code": 2006})", 2006, false},
                        Case{kTap, 1030, false}, Case{kTap, 1100, true}, Case{kTap, 9002, true}}) {
    SCOPED_TRACE(c.code);
    tess::SdkManager::ResetInstance();
    // The quit request belongs to the engine, so it must not carry over: 2006 follows 2003, which
    // quits, and would otherwise be seen as quitting too.
    engine::Engine::ResetInstance();
    engine::Prefs::Instance().SetInt(tess::FcmStandIn::kCodeKey, c.code);
    EXPECT_FALSE(RunFcm(c.fcm)) << "the step stays open";
    EXPECT_EQ(engine::Engine::Instance().quitRequested(), c.quits);
  }
}

TEST_F(ComplianceStatTest, TheFirstStartStampIsKeptUntilTheAccountSwitches) {
  ASSERT_TRUE(RunFcm(kTap));
  auto& prefs = engine::Prefs::Instance();
  ASSERT_TRUE(prefs.HasKey("Test.Stamp"));
  // A known old value makes the change visible; a second stamp taken within the same second could
  // equal the first.
  prefs.SetString("Test.Stamp", "1700000000");
  auto* tap = dynamic_cast<tess::TapFcmHandler*>(ctrl().Get("fcm"));
  tap->sdk().SetCode(1001);
  bool back = false;
  ctrl().CallFcm([&] { back = true; });
  engine_.Step();  // the switch: a new stamp, and the check again
  EXPECT_NE(prefs.GetString("Test.Stamp"), "1700000000");
  // From here the check passes, so the completion handed over before the switch can run.
  tap->sdk().SetCode(500);
  engine_.Step(2);
  EXPECT_TRUE(back) << "the pending completion stays through the switch";
}

TEST_F(ComplianceStatTest, EveryStatisticIsOneJsonLine) {
  Start(R"({"load": [{"kind": 1, "servs": ["stat"]}]})",
        R"({"plat": 1, "chnl": 7, "game": 3, "stat": {"hdlr": "UmengStatHandler", "key": "app"}})");
  bool done = false;
  sdk().Load([&] { done = true; });
  ASSERT_TRUE(done);
  ctrl().AppendStat("AdClick4");
  ctrl().AppendStat("error", 12);
  // The quotes and the line break must be escaped in the file: a raw break would split this record
  // in two and fail the parse below.
  ctrl().AppendStat("note", std::string("a \"quoted\"\nline"));
  ctrl().OpenPanel("StartPanel");
  ctrl().ClosePanel("StartPanel");
  // Read while the service is still alive, so each line has to be on disk as soon as it is
  // appended.
  std::ifstream file(tess::StorageTool::DefaultPath() + tess::UmengStatHandler::kFileName);
  std::vector<tess::Record> lines;
  for (std::string line; std::getline(file, line);) {
    auto record = tess::JsonText::Parse(line);
    ASSERT_TRUE(record && record->IsObject()) << line;
    lines.push_back(*record);
  }
  // One line from the start of the service, with the channel number as its key, and one for each
  // of the five calls.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0]["kind"].ToText(), "start");
  EXPECT_EQ(lines[0]["key"].ToText(), "7");
  EXPECT_EQ(lines[1]["key"].ToText(), "AdClick4");
  EXPECT_FALSE(lines[1].Has("value"));
  EXPECT_EQ(lines[2]["value"].ToText(), "12");
  EXPECT_EQ(lines[3]["value"].ToText(), "a \"quoted\"\nline");
  EXPECT_EQ(lines[4]["kind"].ToText(), "page_begin");
  EXPECT_EQ(lines[5]["kind"].ToText(), "page_end");
  // Unix time in seconds passed 1.6e9 in September 2020, so a zero or a time counted from program
  // start fails.
  EXPECT_GT(lines[5]["time"].AsDouble(), 1.6e9);
}

// A long-lived install: a file at its bound moves aside at the next line, replacing the one
// moved aside before, so the statistics never take more than about twice the bound.
TEST_F(ComplianceStatTest, TheStatisticsFileIsBoundedKeepingOneOldFile) {
  const std::filesystem::path file = tess::StorageTool::DefaultPath() + tess::UmengStatHandler::kFileName;
  // The second round finds the .1 file full of a already there and must end with b in it, which
  // shows the replacement.
  for (const char fill : {'a', 'b'}) {
    SCOPED_TRACE(fill);
    // Ten bytes short of the bound, less than the start line takes. That line would pass the
    // bound, so the file is moved first and comes back below byte for byte.
    const std::string old(platform::StatsStandIn::kMaxBytes - 10, fill);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << old;
    tess::SdkManager::ResetInstance();
    Start(R"({"load": [{"kind": 1, "servs": ["stat"]}]})",
          R"({"plat": 1, "chnl": 7, "game": 3, "stat": {"hdlr": "UmengStatHandler", "key": "app"}})");
    bool done = false;
    sdk().Load([&] { done = true; });
    ASSERT_TRUE(done);
    ctrl().AppendStat("Stage", 3);
    std::ifstream moved(std::filesystem::path(file) += ".1", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(moved), {}), old);
    std::ifstream current(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(current, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"start\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("\"Stage\""), std::string::npos) << lines[1];
  }
}

// The analytics start failing (no file to write, no application key) logs where it failed,
// then what failed, and the step goes on.
TEST_F(ComplianceStatTest, AStatisticsStartThatFailsLogsItsTraceThenItsMessage) {
  // A folder in the file's place makes opening it for writing fail.
  std::filesystem::create_directories(tess::StorageTool::DefaultPath() + tess::UmengStatHandler::kFileName);
  struct Case {
    const char* stat;
    const char* message;
  };
  for (const Case& c : {Case{R"({"hdlr": "UmengStatHandler", "key": "app"})", "cannot open"},
                        Case{R"({"hdlr": "UmengStatHandler"})", "UmengStatHandler needs \"key\""}}) {
    SCOPED_TRACE(c.message);
    tess::SdkManager::ResetInstance();
    // The two errors of the first case would otherwise be counted in the second.
    engine_.ClearLines();
    Start(R"({"load": [{"kind": 1, "servs": ["stat"]}]})",
          std::string(R"({"plat": 1, "chnl": 7, "game": 3, "stat": )") + c.stat + "}");
    bool done = false;
    sdk().Load([&] { done = true; });
    EXPECT_TRUE(done);
    std::vector<std::string> errors;
    for (const auto& [level, text] : engine_.Lines()) {
      if (level == engine::Log::Level::Error) errors.push_back(text);
    }
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("UmengStatHandler::Init"), std::string::npos) << errors[0];
    // Zero means that the text begins with the message, whereas the trace may hold the method name
    // anywhere.
    EXPECT_EQ(errors[1].find(c.message), 0u) << errors[1];
  }
}

TEST_F(ComplianceStatTest, StartsAreCountedAndPlayTimeAddsUp) {
  auto& prefs = engine::Prefs::Instance();
  for (int start = 1; start <= 3; ++start) {
    auto* holder = engine::GameObject::Create("Stat");
    auto* stat = holder->AddComponent<tess::StatControl>();
    EXPECT_EQ(tess::StatControl::Instance(), stat);
    EXPECT_EQ(stat->StartCnt(), start);
    EXPECT_EQ(prefs.GetInt(tess::StatControl::kStartCntKey), start);
    // Destroy takes effect without a frame step: the next round's component must become the
    // instance, and after the loop there is none.
    engine::GameObject::Destroy(holder);
  }
  EXPECT_EQ(tess::StatControl::Instance(), nullptr);

  // Stored before the component exists, because PlayTime starts from the saved value.
  prefs.SetFloat(tess::StatControl::kPlayTimeKey, 120.5f);
  auto* holder = engine::GameObject::Create("Stat");
  auto* stat = holder->AddComponent<tess::StatControl>();
  EXPECT_FLOAT_EQ(stat->PlayTime(), 120.5f);
  engine_.Step(120);  // 2 s of frames
  engine::GameObject::Destroy(holder);
  // 120.5 s and 2 s make 122.5 s; the tolerance of 0.05 s is three frames at 60 a second.
  EXPECT_NEAR(prefs.GetFloat(tess::StatControl::kPlayTimeKey), 122.5f, 0.05f);
}

}  // namespace

// The services of the maker's server against a local stand-in of it: what each asks, what each
// keeps from a good answer, and that a failing, hanging or garbage answer leaves the defaults,
// logs at most one error line and still completes the step.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "platform/Base64.h"
#include "platform/HttpClient.h"
#include "platform/StallingServer.h"
#include "services/MakerServer.h"
#include "services/QenCredHandler.h"
#include "services/QenLinkHandler.h"
#include "services/QenPbzHandler.h"
#include "services/QenUpdHandler.h"
#include "services/SdkFixture.h"

namespace {

using engine::Log;

// Each test sets the server's answers, runs a load step against them, then reads the results
// through ctrl() and the captured log lines.
class MakerServerTest : public testing_support::SdkFixture {
 protected:
  // One Init step over the services, each configured as "key": {config}; runs it to its end.
  void Run(const std::string& servs, const std::string& services) {
    // Takes the quoted service keys for the load list and, separately, their configurations as
    // JSON members. The numbers 10002 and 10005 reappear in the expected request targets.
    Start(R"({"load": [{"kind": 1, "servs": [)" + servs + "]}]}",
          R"({"plat": 1, "chnl": 10002, "game": 10005, )" + services + "}");
    bool done = false;
    sdk().Load([&] { done = true; });
    // A failed assertion here leaves only this helper; the calling test carries on with its own
    // checks.
    ASSERT_TRUE(engine_.StepUntil([&] { return done; })) << "the step never completed";
  }
  // The extra members are pasted in just before the closing brace, so they must begin with a
  // comma.
  std::string Conf(const std::string& hdlr, const std::string& path, const std::string& extra = "") {
    return R"({"hdlr": ")" + hdlr + R"(", "url": ")" + server_.Url(path) + "\"" + extra + "}";
  }
  // Counts since the last ClearLines, so loops clear the lines before each case.
  int Errors() const { return engine_.Count(Log::Level::Error); }

  // Declared in the derived class, so it stops before the fixture's engine is torn down.
  testing_support::MakerServer server_;
};

// Flags are accepted as text or as numbers: "0" switches ads off and 2 switches sharing on.
TEST_F(MakerServerTest, SwitchesAndAddressesComeFromTheAnswer) {
  server_.Answer("/ctrl", R"({"code": 0, "data": {"ads_flag": "0", "shr_flag": 2, "save_url": "http://s/save",)"
                          R"( "rank_url": "http://s/rank"}})");
  Run(R"("ctrl")", R"("ctrl": )" + Conf("QenCtrlHandler", "/ctrl"));
  EXPECT_FALSE(ctrl().CanAds());
  EXPECT_TRUE(ctrl().CanShr());
  EXPECT_EQ(ctrl().SaveUrl(), "http://s/save");
  EXPECT_EQ(ctrl().RankUrl(), "http://s/rank");
  EXPECT_EQ(server_.Targets(), std::vector<std::string>{"/ctrl?game_id=10005&chnl_id=10002"});
  EXPECT_EQ(Errors(), 0);
}

// The answer is applied as a whole or not at all. The first case lacks only rank_url, yet its ads
// flag and save address are not taken over either. Absent members and unexpected shapes pass
// quietly, while a flag that is no number logs one error.
TEST_F(MakerServerTest, AnIncompleteOrMalformedSwitchAnswerChangesNothing) {
  struct Case {
    const char* body;
    int errors;
  };
  for (const Case& c : {Case{R"({"data": {"ads_flag": 1, "shr_flag": 1, "save_url": "x"}})", 0},
                        Case{R"({"data": {"ads_flag": "on", "shr_flag": 1, "save_url": "x", "rank_url": "y"}})", 1},
                        Case{R"({"data": "nothing"})", 0}, Case{R"([1, 2])", 0}}) {
    SCOPED_TRACE(c.body);
    engine_.ClearLines();
    server_.Answer("/ctrl", c.body);
    // A fresh manager per case keeps the values of one round from passing as the defaults of the
    // next.
    tess::SdkManager::ResetInstance();
    Run(R"("ctrl")", R"("ctrl": )" + Conf("QenCtrlHandler", "/ctrl"));
    EXPECT_FALSE(ctrl().CanAds());
    EXPECT_EQ(ctrl().SaveUrl(), "");
    EXPECT_EQ(ctrl().RankUrl(), "");
    EXPECT_EQ(Errors(), c.errors);
    if (c.errors > 0) {
      EXPECT_TRUE(Logged(Log::Level::Error, "QenCtrlHandler::Parse")) << "with its stack trace";
    }
  }
}

TEST_F(MakerServerTest, AFailedRequestLogsOneLineAndCompletesWithTheDefaults) {
  // The cap makes the client give up on "/hang" after about 300 milliseconds, long before the
  // server's ten-second wait ends.
  platform::HttpClient::Instance().SetTimeoutCap(std::chrono::milliseconds(300));
  // Starting and stopping a second server yields an address whose port was just in use and now has
  // no listener, so connecting to it is refused.
  testing_support::MakerServer gone;
  const std::string refused = gone.Url("/ctrl");
  gone.Stop();
  server_.Answer("/broken", "server fault", 500);
  // The explicit length of 13 covers every byte, including the two that are not printable text.
  server_.Answer("/garbage", std::string("}{\x01\xff not json", 13));
  struct Case {
    std::string url;
    const char* line;
  };
  for (const Case& c : {Case{server_.Url("/broken"), "Server Data Load Fail: "}, Case{server_.Url("/hang"), "Server Data Load Fail: "},
                        Case{refused, "Server Data Load Fail: "}, Case{server_.Url("/garbage"), nullptr}}) {
    SCOPED_TRACE(c.url);
    engine_.ClearLines();
    tess::SdkManager::ResetInstance();
    Run(R"("ctrl", "pos")", R"("ctrl": {"hdlr": "QenCtrlHandler", "url": ")" + c.url +
                                R"("}, "pos": {"hdlr": "QenPosHandler", "url": ")" + c.url + "\"}");
    EXPECT_EQ(ctrl().SaveUrl(), "");
    EXPECT_EQ(ctrl().IP(), "");
    // Both services ask the same address, so a failed request gives two lines, one each. The
    // garbage arrives with status 200, so the request itself succeeds and no error is logged.
    EXPECT_EQ(Errors(), c.line != nullptr ? 2 : 0) << "one line per service, no retry";
    if (c.line != nullptr) {
      EXPECT_TRUE(Logged(Log::Level::Error, c.line));
    }
  }
}

// With no time-out cap: a dead server holds the start-up step only until the client gives up
// on it, not for the full minute a live answer may take.
TEST_F(MakerServerTest, ADeadServerLetsStartUpGoOnOfflineWithinSeconds) {
  using Kind = testing_support::StallingServer::Kind;
  // Each service gets a server that stalls in its own way, and the step must outlast both.
  testing_support::StallingServer silent(Kind::Silent), trickle(Kind::Trickle);
  Start(R"({"load": [{"kind": 1, "servs": ["ctrl", "pos"]}]})",
        R"({"plat": 1, "chnl": 10002, "game": 10005, "ctrl": {"hdlr": "QenCtrlHandler", "url": ")" +
            silent.Url("/ctrl") + R"("}, "pos": {"hdlr": "QenPosHandler", "url": ")" + trickle.Url("/pos") + "\"}}");
  bool done = false;
  sdk().Load([&] { done = true; });
  // Thirty seconds is a ceiling for the test, set well under the minute a live answer may take.
  ASSERT_TRUE(engine_.StepUntil([&] { return done; }, std::chrono::seconds(30)));
  EXPECT_EQ(ctrl().SaveUrl(), "");
  EXPECT_EQ(ctrl().IP(), "");
  EXPECT_EQ(Errors(), 2);
}

TEST_F(MakerServerTest, ThePositionAnswerNamesTheCountryOfLaterServices) {
  server_.Answer("/pos", R"({"ip": "1.2.3.4", "city": "Lin'an", "region": "Zhe", "country": "C N&x"})");
  server_.Answer("/cred", R"({"data": [{"id": "7", "name": "Art", "val": "A", "url": "http://a"},)"
                          R"( {"id": 8, "name": "NoUrl", "val": "B"}, {"id": "x", "name": "Bad", "val": "C", "url": "u"}, 5]})");
  // The services sit in two separate load steps, because the country must be known before the
  // second request is built.
  Start(R"({"load": [{"kind": 1, "servs": ["pos"]}, {"kind": 1, "servs": ["cred"]}]})",
        R"({"plat": 1, "chnl": 10002, "game": 10005, "pos": )" + Conf("QenPosHandler", "/pos") +
            R"(, "cred": )" + Conf("QenCredHandler", "/cred") + "}");
  bool done = false;
  sdk().Load([&] { done = true; });
  ASSERT_TRUE(engine_.StepUntil([&] { return done; }));
  EXPECT_EQ(ctrl().IP(), "1.2.3.4");
  EXPECT_EQ(ctrl().City(), "Lin'an");
  EXPECT_EQ(ctrl().Area(), "Zhe");
  EXPECT_EQ(ctrl().Cnty(), "C N&x");
  // Unescaped, the & in "C N&x" would end the value and begin another parameter, and the blank
  // would not be valid in a target.
  EXPECT_EQ(server_.Targets().back(), "/cred?game_id=10005&cnty_id=C%20N%26x") << "every value percent-encoded";
  const auto& rows = dynamic_cast<tess::QenCredHandler*>(ctrl().Get("cred"))->datas();
  // One of four entries survives. The id "7" is accepted as text and read as 7; the entry without
  // url and the bare 5 are dropped quietly, so only the id "x" adds to the error count.
  ASSERT_EQ(rows.size(), 1u) << "a row without url and one with a bad id are dropped";
  EXPECT_EQ(rows[0].ID(), 7);
  EXPECT_EQ(rows[0].Name(), "Art");
  EXPECT_EQ(Errors(), 1) << "the bad id is logged";
}

// A row without a key is dropped, while one without a path stays and reports an empty path.
TEST_F(MakerServerTest, LinkRowsKeepTheirOrderAndTheOptionalPath) {
  server_.Answer("/link", R"({"data": [{"name": "Forum", "icon": "i1", "key": "k1", "path": "p"},)"
                          R"( {"name": "Group", "icon": "i2", "key": "k2"}, {"name": "NoKey", "icon": "i3"}]})");
  Run(R"("link")", R"("link": )" + Conf("QenLinkHandler", "/link"));
  const auto& rows = dynamic_cast<tess::QenLinkHandler*>(ctrl().Get("link"))->datas();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Path(), "p");
  EXPECT_EQ(rows[1].Name(), "Group");
  EXPECT_EQ(rows[1].Path(), "");
  // Call without a "Canvas": logged, and it completes without a form.
  bool back = false;
  // The callback has already run when CallLink returns, so no frame needs to be stepped here.
  ctrl().CallLink([&] { back = true; });
  EXPECT_TRUE(back);
  EXPECT_TRUE(Logged(Log::Level::Error, "没有找到Canvas"));
}

TEST_F(MakerServerTest, TheLoginIdIsKeptOnceAndReused) {
  Run(R"("log")", R"("log": {"hdlr": "QenLogHandler", "save": "Test.DeviceId"})");
  // The call finishes before it returns even with a null callback, so the id can be read on the
  // next line.
  ctrl().Call("log", nullptr);
  const std::string first = ctrl().UserID();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(engine::Prefs::Instance().GetString("Test.DeviceId"), first);
  EXPECT_EQ(ctrl().OpenID(), first + "_com.kx.zenlam");
  EXPECT_EQ(ctrl().UnionID(), first + "_Quenor");

  // Overwriting the stored id between two calls proves that the second call reads the preferences
  // again instead of reusing the id it made before.
  engine::Prefs::Instance().SetString("Test.DeviceId", "kept-id");
  ctrl().Call("log", nullptr);
  EXPECT_EQ(ctrl().UserID(), "kept-id") << "the stored id wins over the device's";
}

TEST_F(MakerServerTest, BlockedWordsFromTheServerReplaceThePackagedOnes) {
  const auto words = [](const std::string& list) { return platform::Base64::Encode(list); };
  WriteResource("words", R"({"data":")" + words("old|stale") + "\"}");
  // Mixes both line endings with an empty line. The empty line must not become a word, as an empty
  // word would be found in any text, yet "an old word" has to pass below.
  std::ofstream(assets_ / "extra.txt") << "extra1\r\n\nextra2\n";
  // The files were written behind the resource system's back, so anything cached earlier has to
  // go.
  engine::Resources::ClearCache();
  // This Base64 text holds a slash, which the answer escapes as "\/".
  std::string encoded = words("\xe7\xa6\x81|ban|\xff\xfe?");
  // The slash comes from the third group of three bytes, "n", "|" and 0xff: its last six bits are
  // all ones, 63, which Base64 writes as "/". Changing the list may shift the groups and lose it.
  ASSERT_NE(encoded.find('/'), std::string::npos);
  std::string escaped;
  for (char c : encoded) escaped += c == '/' ? std::string("\\/") : std::string(1, c);
  server_.Answer("/pbz", R"({"data":")" + escaped + "\"}");
  Run(R"("pbz")", R"("pbz": )" + Conf("QenPbzHandler", "/pbz"));
  auto* pbz = dynamic_cast<tess::QenPbzHandler*>(ctrl().Get("pbz"));
  ASSERT_NE(pbz, nullptr);
  std::string word;
  // Words match inside longer ones: "a banner" is caught by "ban". The matched word comes back
  // through the second argument, which is emptied when nothing matches.
  EXPECT_TRUE(ctrl().CheckWord("a banner", word));
  EXPECT_EQ(word, "ban");
  EXPECT_FALSE(ctrl().CheckWord("an old word", word)) << "the packaged list is replaced";
  EXPECT_EQ(word, "");
  // The words from the packaged text file stay in force next to the server's list.
  EXPECT_TRUE(ctrl().CheckWord("with extra2 in it", word));
  EXPECT_EQ(word, "extra2");

  // Parse is called directly here, so these answers meet a handler that already holds a good list.
  pbz->Parse("garbage without the member");
  EXPECT_TRUE(ctrl().CheckWord("a banner", word)) << "an answer of another shape keeps the words";
  pbz->Parse(R"({"data":"not Base64!"})");
  EXPECT_TRUE(ctrl().CheckWord("a banner", word)) << "an answer that cannot be decoded keeps the words";
  EXPECT_TRUE(Logged(Log::Level::Error, "QenPbzHandler::Parse")) << "with its stack trace";
}

TEST(UpdDataTest, VersionsCompareByTheirFirstThreeParts) {
  struct Case {
    const char* target;
    const char* now;
    bool newer;
  };
  for (const Case& c : {Case{"1.2.0", "1.1.9", true}, Case{"1.9.5", "1.10.0", false}, Case{"2.0.0", "1.99.99", true},
                        Case{"1.2.3", "1.2.3", false}, Case{"1.2.4.0", "1.2.3.9", true}, Case{"3.0.0", "2.0", false},
                        Case{"3.0", "1.0.0", false}, Case{"1.x.0", "1.0.0", false}, Case{"1.2.3", "1.2.", false}}) {
    SCOPED_TRACE(std::string(c.target) + " over " + c.now);
    EXPECT_EQ(tess::UpdData::Newer(c.target, c.now), c.newer);
  }
  // The version numbers call for an update in both records; the empty address alone is enough to
  // cancel it.
  EXPECT_FALSE(tess::UpdData("9.0.0", "9.0.0", "", "1.0.0").NeedUpd()) << "no address, no update";
  EXPECT_TRUE(tess::UpdData("9.0.0", "9.0.0", "http://u", "1.0.0").ForceUpd());
}

TEST_F(MakerServerTest, TheOptionalUpdateShowsOncePerNewestVersion) {
  server_.Answer("/upd", R"({"data": {"min_ver": "0.0.1", "max_ver": "99.0.0", "upd_url": "http://u"}})");
  // The "save" member names the preference under which the newest version seen is stored.
  Run(R"("upd")", R"("upd": )" + Conf("QenUpdHandler", "/upd", R"(, "save": "Test.NewVer")"));
  auto* upd = dynamic_cast<tess::QenUpdHandler*>(ctrl().Get("upd"));
  ASSERT_TRUE(upd->upd_data().has_value());
  // The running version lies between 0.0.1 and 99.0.0, so an update is offered but not forced.
  EXPECT_TRUE(upd->upd_data()->NeedUpd());
  EXPECT_FALSE(upd->upd_data()->ForceUpd());
  EXPECT_EQ(server_.Targets().back(), "/upd?game_id=10005&chnl_id=10002");

  int backs = 0;
  ctrl().CallUpd([&] { ++backs; });  // no "Canvas" here: logged, completes
  EXPECT_EQ(backs, 1);
  // The version is stored even though no form could be shown, and this is what keeps the second
  // call silent.
  EXPECT_EQ(engine::Prefs::Instance().GetString("Test.NewVer"), "99.0.0");
  // Drops the first call's error, so the check at the end sees only what the second call logs.
  engine_.ClearLines();
  ctrl().CallUpd([&] { ++backs; });
  EXPECT_EQ(backs, 2);
  EXPECT_FALSE(Logged(Log::Level::Error, "没有找到Canvas")) << "already seen: no form asked for";
}

}  // namespace

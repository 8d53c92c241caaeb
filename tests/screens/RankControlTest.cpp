// The online ranking on the stage against a local maker's server: the signed request per birth
// tab, the rows in the server's order with this device's lives marked, and a server that fails,
// answers nonsense or is not configured at all.

#include <gtest/gtest.h>

#include "platform/HttpClient.h"

#include <memory>
#include <string>
#include <vector>

#include "config/LanguageTool.h"
#include "engine/Prefs.h"
#include "engine/ui/Button.h"
#include "flow/ResultUpload.h"
#include "foundation/DeviceTool.h"
#include "foundation/SecretTool.h"
#include "life/ResultData.h"
#include "screens/RankControl.h"
#include "screens/ScreenFixture.h"
#include "services/MakerServer.h"
#include "ui/ResultControl.h"

namespace flow_test {
namespace {

// Used on both sides: Life enciphers the points with it, and SetUp stores it in the preferences
// for the panel to decipher them.
constexpr const char* kKey = "TessarineResultKey2026ZenlamGame";

// Builds one life as the server sends it. The score travels twice: plain, for the row, and
// enciphered as a map from kind to points, for the result panel. A score of 800 gives {"1":"800"}
// before enciphering. The owner goes into "key", which decides whether the row is marked as this
// device's.
std::string Life(const std::string& name, int score, const std::string& owner, int post = 40110) {
  const std::string scores = tess::SecretTool::RijndaelEncrypt(R"({"1":")" + std::to_string(score) + R"("})", kKey);
  return R"({"ident": 1, "fname": ")" + name + R"(", "lname": "FigureName_Male_001", "age": 61, "born": 1,)"
         R"( "flevel": 1, "sign": 2, "post": )" + std::to_string(post) + R"(, "spouses": 1, "childs": 2, "score": )" +
         std::to_string(score) + R"(, "remarks": [], "scores": ")" + scores + R"(", "key": ")" + owner + R"("})";
}

std::string Ranks(const std::vector<std::string>& lives) {
  std::string body = R"({"ranks": [)";
  // The comma goes before each life but the first, so an empty list still gives a valid empty
  // array.
  for (std::size_t i = 0; i < lives.size(); ++i) body += (i > 0 ? "," : "") + lives[i];
  return body + "]}";
}

// The ranking with a server; RankOffline keeps the desktop's channel, which names none.
class RankControlTest : public ScreenFixture {
 protected:
  // The channel and flow files have to be laid over the assets before the base SetUp starts the
  // game, which reads them. online_ and path_ are read here too, so a derived fixture sets them
  // before calling this.
  void SetUp() override {
    if (online_) {
      const std::string chnl = R"({"plat": 1, "chnl": 10002, "game": 10005,
        "ctrl": {"hdlr": "FakeCtrl", "save": "", "rank": ")" + server.Url(path_) + R"("}})";
      const std::string flow = R"({"load": [{"kind": 1, "servs": ["ctrl"]}], "work": []})";
      UseAssets(Overlay({{"chnl.json", chnl}, {"flow.json", flow}}));
    }
    ScreenFixture::SetUp();
    // The key must be stored before a test opens the panel, or the points in the reply could not
    // be deciphered.
    engine::Prefs::Instance().SetString(tess::ResultUpload::kKeySetting, kKey);
  }
  tess::RankControl& Panel() { return *Stage("ShowPanel/Rank").GetComponent<tess::RankControl>(); }
  engine::GameObject& Rows() { return *Panel().itemParent; }
  engine::GameObject& Row(std::size_t i) { return *Rows().GetChild(i); }
  engine::GameObject& Tab(std::size_t i) { return *Panel().btnPanel->GetChild(i); }
  int Shown() {
    int shown = 0;
    for (std::size_t i = 0; i < Rows().childCount(); ++i) shown += Row(i).activeSelf() ? 1 : 0;
    return shown;
  }
  // Opens the panel (or presses a tab) and waits for the reply's effect.
  void Await(std::size_t requests) {
    // The count is the total since the server started, not the number of new requests, so a second
    // load waits for 2.
    game().StepUntilReal([&] { return server.Targets().size() >= requests; });
    // The reply is handled on the frame after its transfer ends.
    game().StepUntilReal([] { return platform::HttpClient::Instance().Pending() == 0; });
    game().StepFrames(3);
    // Passes as soon as the notice is hidden or says something other than loading. A tab pressed
    // while rows are shown raises no loading notice, so this wait can end before the new rows are
    // in; such tests wait for the rows or the notice themselves.
    game().StepUntilReal([&] { return !Panel().NoticeText->gameObject().activeSelf() ||
                                      Panel().NoticeText->text() != tess::LanguageTool::Get("RankLoading"); });
  }
  // The owner key of a life from this device: the device's code with a suffix, so the panel has to
  // recognise it although it is longer than the bare code.
  static std::string Mine() { return tess::DeviceTool::UniqueCode() + "-4"; }
  static std::string LoadError() { return tess::LanguageTool::Get("RankLoadError"); }

  testing_support::MakerServer server;
  bool online_ = true;
  std::string path_ = "/rank";
};

TEST_F(RankControlTest, TheRequestIsSignedAndTheRowsFollowTheServerWithOwnLivesMarked) {
  // Three owners, one per case of the mark: another device, this device, and an empty key.
  server.Answer("/rank", Ranks({Life("FigureName_Family_001", 900, "someone-else-1"), Life("FigureName_Family_002", 800, Mine()),
                                Life("FigureName_Family_003", 700, "")}));
  Panel().Open();
  Await(1);
  ASSERT_EQ(server.Targets().size(), 1u);
  // The token is the MD5 of the query written backwards: "plat_id=1&born=1" becomes
  // "1=nrob&1=di_talp". The token itself is not part of the signed text.
  EXPECT_EQ(server.Targets()[0],
            "/rank?plat_id=1&born=1&token=" + tess::SecretTool::Md5Encrypt("1=nrob&1=di_talp"));
  ASSERT_EQ(Shown(), 3);
  EXPECT_EQ(TextAt(Row(0), "RankNumber"), "1");
  EXPECT_EQ(TextAt(Row(2), "RankNumber"), "3");
  // The names arrive as language keys, and the row shows the text they stand for.
  EXPECT_EQ(TextAt(Row(0), "nameT"), "李子安");
  EXPECT_EQ(TextAt(Row(1), "integralT"), tess::LanguageTool::Get("ScoreDesc") + ": 800");
  EXPECT_EQ(TextAt(Row(1), "ageT"), tess::LanguageTool::Get("AgeDesc") + ": 61");
  EXPECT_EQ(TextAt(Row(0), "otherT"),
            tess::LanguageTool::Get("SignDesc") + ": " + tess::LanguageTool::Get("MasterSign_1_2_Name") + "  " +
                tess::LanguageTool::Get("PostDesc") + ": " + tess::LanguageTool::Get("CareerItem_40110_Name"));
  EXPECT_FALSE(Row(0).FindChild("myImg")->activeSelf());
  EXPECT_TRUE(Row(1).FindChild("myImg")->activeSelf()) << "uploaded from this device";
  EXPECT_FALSE(Row(2).FindChild("myImg")->activeSelf());
  EXPECT_FALSE(Tab(0).GetComponent<engine::ui::Button>()->interactable()) << "the chosen tab";
  EXPECT_TRUE(Tab(1).GetComponent<engine::ui::Button>()->interactable());
  // Tabs count from 0 and births from 1, so the tab at index 5 carries the name of birth 6.
  EXPECT_EQ(TextAt(Tab(5), "Text"), tess::LanguageTool::Get("StoryBorn_6_Name"));
  Look("rank");

  Click(Row(1));
  auto& result = *Stage("ShowPanel/Rank/Result").GetComponent<tess::ResultControl>();
  ASSERT_TRUE(result.IsShow());
  const auto life = tess::GetShowParam<std::shared_ptr<tess::data::ResultData>>(result.ShowParams(), "data");
  ASSERT_TRUE(life.has_value() && *life);
  // This value comes from the enciphered map, not from the plain score that the row shows.
  EXPECT_EQ((*life)->GetScore(1), 800) << "the points per kind are deciphered";
  EXPECT_EQ(tess::GetShowParam<bool>(result.ShowParams(), "death"), false);
}

TEST_F(RankControlTest, ATabLoadsItsBirthAndALongerRankingCopiesTheRowModel) {
  std::vector<std::string> twelve;
  // The scores fall from 1000 to 989, so each row can be told by its score: the one at index 4 has
  // 996.
  for (int i = 0; i < 12; ++i) twelve.push_back(Life("FigureName_Family_001", 1000 - i, "x"));
  server.Answer("/rank", Ranks(twelve));
  Panel().Open();
  Await(1);
  EXPECT_EQ(Rows().childCount(), 12u) << "eleven copies of the one model";
  EXPECT_EQ(Shown(), 12);
  EXPECT_EQ(TextAt(Row(11), "RankNumber"), "12");
  // A copy put under a new parent can pick up another scale; the last copy must have the model's
  // size.
  EXPECT_EQ(Row(11).transform().localScale().x, 1.0f);
  Click(Row(4));
  auto& result = *Stage("ShowPanel/Rank/Result").GetComponent<tess::ResultControl>();
  ASSERT_TRUE(result.IsShow()) << "a copied row opens its life too";
  EXPECT_EQ((*tess::GetShowParam<std::shared_ptr<tess::data::ResultData>>(result.ShowParams(), "data"))->score, 996);
  result.Close();

  // Three lives after twelve: the nine rows left over must be hidden, yet stay as children for a
  // later, longer ranking.
  server.Answer("/rank", Ranks({Life("FigureName_Family_001", 5, "x"), Life("FigureName_Family_001", 4, "x"),
                                Life("FigureName_Family_001", 3, "x")}));
  Click(Tab(2));
  EXPECT_FALSE(Panel().NoticeText->gameObject().activeSelf()) << "no notice over the rows while the next loads";
  Await(2);
  game().StepUntilReal([&] { return Shown() == 3; });  // the twelve rows stay until the reply
  // The tab at index 2 asks for birth 3.
  EXPECT_NE(server.Targets()[1].find("born=3&token="), std::string::npos) << server.Targets()[1];
  EXPECT_EQ(Shown(), 3);
  EXPECT_EQ(Rows().childCount(), 12u);
  EXPECT_FALSE(Tab(2).GetComponent<engine::ui::Button>()->interactable());
  EXPECT_TRUE(Tab(0).GetComponent<engine::ui::Button>()->interactable());
}

TEST_F(RankControlTest, ABadReplyKeepsTheRowsAndSaysSo) {
  server.Answer("/rank", Ranks({Life("FigureName_Family_001", 900, "x")}));
  Panel().Open();
  Await(1);
  ASSERT_EQ(Shown(), 1);
  struct Case {
    const char* what;
    std::string body;
    int status;
  };
  // Each case breaks a different check. The second has a well-formed body, so only its status can
  // reject it; the third and fourth are valid JSON of the wrong shape, with an object in place of
  // the array and an array in place of the object.
  const std::vector<Case> cases{{"garbage", "}{ not json", 200},
                                {"status", Ranks({Life("FigureName_Family_001", 1, "x")}), 500},
                                {"no array", R"({"ranks": {"a": 1}})", 200},
                                {"no object", "[1, 2]", 200}};
  std::size_t requests = 1;
  for (const auto& c : cases) {
    server.Answer("/rank", c.body, c.status);
    // Alternates between tabs 1 and 0, because the chosen tab cannot be pressed again and would
    // send no request. The first load chose tab 0, so the first case presses tab 1.
    Click(Tab(requests % 2));
    Await(++requests);
    EXPECT_EQ(LastToast(), LoadError()) << c.what;
    EXPECT_EQ(Shown(), 1) << c.what;
    // The row must still end in the 900 of the first reply; the score of 1 in the rejected ranking
    // must not get through.
    EXPECT_EQ(TextAt(Row(0), "integralT").substr(TextAt(Row(0), "integralT").size() - 3), "900") << c.what;
  }
}

TEST_F(RankControlTest, StrangeRowsRankWithWhatTheyCarry) {
  // Four elements: a number and a string, which get no row, then a life whose post has no career
  // entry, then one with few fields and points that cannot be deciphered. The last still shows its
  // plain score of 5.
  server.Answer("/rank", R"({"ranks": [7, "x", )" + Life("FigureName_Family_001", 900, "x", 99999) +
                             R"(, {"fname": "FigureName_Family_002", "score": 5, "scores": "not-base64!"}]})");
  Panel().Open();
  Await(1);
  ASSERT_EQ(Shown(), 2) << "elements that are not objects are skipped";
  EXPECT_EQ(TextAt(Row(0), "otherT"), tess::LanguageTool::Get("SignDesc") + ": " + tess::LanguageTool::Get("MasterSign_1_2_Name"))
      << "a post without a row shows the sign only";
  EXPECT_EQ(TextAt(Row(1), "integralT"), tess::LanguageTool::Get("ScoreDesc") + ": 5");
  EXPECT_FALSE(Row(1).FindChild("myImg")->activeSelf()) << "no key, not ours";
}

TEST_F(RankControlTest, AnEmptyRankingHidesEveryRowWithoutAToast) {
  server.Answer("/rank", Ranks({Life("FigureName_Family_001", 900, "x")}));
  Panel().Open();
  Await(1);
  server.Answer("/rank", R"({"ranks": []})");
  Click(Tab(1));
  // The first tab's rows stay shown while the second loads, so wait for the reply itself.
  game().StepUntilReal([&] { return Panel().NoticeText->text() == tess::LanguageTool::Get("RankEmpty"); });
  EXPECT_EQ(Shown(), 0);
  EXPECT_NE(LastToast(), LoadError());
  EXPECT_TRUE(Panel().NoticeText->gameObject().activeSelf());
  EXPECT_EQ(Panel().NoticeText->text(), tess::LanguageTool::Get("RankEmpty"));
}

TEST_F(RankControlTest, AServerThatIsGoneIsALoadError) {
  server.Stop();
  Panel().Open();
  // No request can reach a stopped server, so Await would have nothing to count; the toast is the
  // sign that the failure was handled.
  game().StepUntilReal([&] { return LastToast() == LoadError(); });
  EXPECT_EQ(LastToast(), LoadError());
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(Panel().NoticeText->text(), LoadError());
}

class RankHangTest : public RankControlTest {
 protected:
  void SetUp() override {
    // Set before the base SetUp, which builds the ranking address from it. The server holds
    // replies on this path until it is stopped.
    path_ = "/hang";
    RankControlTest::SetUp();
  }
};

TEST_F(RankHangTest, AReplyAfterTheCloseIsNotHandled) {
  server.Answer("/hang", Ranks({Life("FigureName_Family_001", 900, "x")}));
  Panel().Open();
  // Waits for the request only. Await would also wait for the transfer to end, which does not
  // happen before the server stops.
  game().StepUntilReal([&] { return server.Targets().size() >= 1; });
  EXPECT_TRUE(Panel().NoticeText->gameObject().activeSelf()) << "a notice while the reply is awaited";
  Panel().Close();
  server.Stop();  // the reply goes out now
  // Gives the late reply enough frames to show up as rows or a toast if the closed panel still
  // handled it.
  game().StepFrames(30);
  EXPECT_EQ(Shown(), 0);
  EXPECT_NE(LastToast(), LoadError());
}

class RankOfflineTest : public RankControlTest {
 protected:
  void SetUp() override {
    // Set before the base SetUp, so no channel with a ranking address is laid over the assets. The
    // server member runs all the same, which lets the test check that nothing was sent.
    online_ = false;
    RankControlTest::SetUp();
  }
};

TEST_F(RankOfflineTest, WithoutARankingAddressTheNoticeSaysSoAtOnce) {
  Panel().Open();
  game().StepFrames(3);
  EXPECT_EQ(LastToast(), LoadError());
  EXPECT_TRUE(Panel().NoticeText->gameObject().activeSelf());
  EXPECT_EQ(Panel().NoticeText->text(), LoadError());
  EXPECT_EQ(Shown(), 0);
  EXPECT_TRUE(server.Targets().empty());
  Look("rank_offline");
}

}  // namespace
}  // namespace flow_test

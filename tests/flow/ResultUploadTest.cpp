// The upload of a finished life against a local results server: the form's fields, the scores
// enciphered with the key from its setting, a server that takes the result and ones that do not.

#include <memory>
#include <string>
#include <vector>

#include "config/LanguageTool.h"
#include "engine/Prefs.h"
#include "flow/GameControl.h"
#include "flow/HandlerFixture.h"
#include "flow/ResultUpload.h"
#include "foundation/DeviceTool.h"
#include "foundation/SecretTool.h"
#include "life/DataManager.h"
#include "life/MasterData.h"
#include "life/MasterDeathType.h"
#include "life/ResultData.h"
#include "life/StoryData.h"
#include "life/VeskData.h"
#include "support/LogCapture.h"
#include "ui/ResultControl.h"

namespace flow_test {
namespace {

using tess::LanguageTool;
using tess::ResultUpload;

// Start stores this key unless a test gives another, and the first test deciphers the scores with
// it.
constexpr const char* kKey = "TessarineResultKey2026ZenlamGame";

// The values are chosen to show up in the form: a negative impact, remarks that are not in rising
// order, and only two scores, 300 and 477, which add up to the total of 777.
std::shared_ptr<tess::data::ResultData> SomeResult() {
  auto r = std::make_shared<tess::data::ResultData>();
  r->ident = 4;
  r->fname = "FigureName_F_1";
  r->lname = "FigureName_L_2";
  r->sex = 1;
  r->age = 58;
  r->born = 3;
  r->death = 1;
  r->repute = 120;
  r->impact = -5;
  r->money = 3000;
  r->sign = 2;
  r->post = 40110;
  r->flevel = 1;
  r->spouses = 2;
  r->childs = 3;
  r->score = 777;
  r->remarks = {3, 1};
  r->scores[1] = 300;
  r->scores[5] = 477;
  return r;
}

// Nothing is started by the fixture itself: a test calls Start with the server path it wants, and
// with an empty key if the setting is to be missing. Upload then sends a fresh result and waits
// for the outcome.
class ResultUploadTest : public HandlerFixture {
 protected:
  // Left empty on purpose for the base's set-up not to run, since the path differs from test to
  // test and is passed to Enter by Start.
  void SetUp() override {}
  void Start(const std::string& path, const std::string& key = kKey) {
    Enter(path);
    engine::Prefs::Instance().SetString(ResultUpload::kKeySetting, key);
  }
  // Uploads a result kept in the story history and waits for the toast.
  std::shared_ptr<tess::data::ResultData> Upload() {
    auto result = SomeResult();
    auto& story = tess::data::DataManager::Instance().StoryData();
    // The result is put in the history and saved before the upload. The history is then unchanged
    // at that point, so if it is unchanged again after a successful upload, the new mark was saved
    // too.
    story.AddResult(result);
    story.Save();
    ResultUpload::Upload(*tess::GameControl::Instance(), result);
    // Either toast ends the wait, since success and failure use different texts; the caller checks
    // which one came.
    const auto noted = [this] {
      return Toast() == LanguageTool::Get("UploadNote1") || Toast() == LanguageTool::Get("UploadNote2");
    };
    // The reply comes from another thread in real time, so a fixed number of frames would not be
    // enough.
    game().StepUntilReal(noted);
    return result;
  }
};

TEST_F(ResultUploadTest, TheFormCarriesEveryFieldAndTheScoresEncipheredWithTheKeyFromItsSetting) {
  Start("/save");
  const auto result = Upload();
  EXPECT_EQ(result->upload, 1);
  EXPECT_EQ(Toast(), LanguageTool::Get("UploadNote1"));
  EXPECT_FALSE(tess::data::DataManager::Instance().StoryData().Changed()) << "the history is saved";
  const auto form = server.Form();
  // The list fixes both the names and their order as sent, so a field added to the form must be
  // added here and in the count below.
  EXPECT_EQ(server.FieldNames(), (std::vector<std::string>{
                                     "plat_id", "user_key", "fname", "lname", "sex", "age", "born",
                                     "death", "repute", "impact", "money", "sign", "post", "flevel",
                                     "spouses", "childs", "score", "remarks", "scores"}));
  EXPECT_EQ(form.size(), 19u);
  EXPECT_EQ(form.at("plat_id"), "1");
  // The result's ident is appended to the device code, so with ident 4 the key ends in "-4" and
  // two lives on one device differ.
  EXPECT_EQ(form.at("user_key"), tess::DeviceTool::UniqueCode() + "-" + std::to_string(result->ident));
  EXPECT_EQ(form.at("fname"), "FigureName_F_1");
  EXPECT_EQ(form.at("impact"), "-5");
  EXPECT_EQ(form.at("childs"), "3");
  EXPECT_EQ(form.at("score"), "777");
  EXPECT_EQ(form.at("remarks"), "[3, 1]");
  // Deciphering gives an object whose keys and values are both strings, in rising order of the
  // score's number.
  EXPECT_EQ(tess::SecretTool::RijndaelDecrypt(form.at("scores"), kKey), R"({"1":"300", "5":"477"})");
  EXPECT_NE(form.at("scores").find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            0u);
}

TEST_F(ResultUploadTest, AServerThatFailsLeavesTheResultKeptAndNotUploaded) {
  // The body of this route says code 0, so only the status can make the upload fail.
  Start("/broken");  // status 500, whatever its body says
  LogCapture log;
  const auto result = Upload();
  EXPECT_EQ(result->upload, 0);
  EXPECT_EQ(Toast(), LanguageTool::Get("UploadNote2"));
  // Compares pointers: the history's last entry is the very object that was uploaded, not a copy.
  EXPECT_EQ(tess::data::DataManager::Instance().StoryData().Results().back(), result);
  // The key must not appear in any line logged on the failure path.
  for (const auto& line : log.lines()) EXPECT_EQ(line.find(kKey), std::string::npos) << line;
}

// Takes the player's way, from death through the result panel's button, instead of calling the
// upload directly.
TEST_F(ResultUploadTest, LeavingALifeWhoseUploadIsAnsweredWithoutStatus200KeepsItNotUploaded) {
  Start("/accepted");  // status 202, and a body that reads as taken
  game().StepFrames(3);
  // The opening story is closed first, so that it doesn't stand in the way of the result panel.
  CloseStory();
  Vesk().Master().DoDeath(tess::data::MasterDeathType::老死);
  game().StepFrames(3);
  ASSERT_TRUE(Shown("Result"));
  // Fetched while the panel is open; the shared pointer keeps the result readable after the button
  // has been pressed.
  const auto data = Panel("Result").GetComponent<tess::ResultControl>()->GetParam<std::shared_ptr<tess::data::ResultData>>(
      "data", nullptr);
  ASSERT_NE(data, nullptr);
  Press(*game().Find("Canvas/StagePanel/ShowPanel/Result/Box/Buttons/SpaceButton"));
  // Waiting for the post as well as the toast proves that the request did reach the server, so the
  // failure comes from its answer and not from a request that was never sent.
  ASSERT_TRUE(game().StepUntilReal([this] { return server.Posts() == 1 && Toast() == LanguageTool::Get("UploadNote2"); }));
  EXPECT_EQ(data->upload, 0);
  EXPECT_EQ(tess::data::DataManager::Instance().StoryData().Results().back(), data) << "the result stays kept";
}

TEST_F(ResultUploadTest, WithoutASaveAddressOrAKeyNothingIsSent) {
  // Only the path is empty here; Start still stores the usual key. The empty key is tried in the
  // next test.
  Start("");
  EXPECT_EQ(Upload()->upload, 0);
  EXPECT_EQ(Toast(), LanguageTool::Get("UploadNote2"));
  EXPECT_EQ(server.Posts(), 0);
}

TEST_F(ResultUploadTest, AMissingKeyIsLoggedWithoutSendingAndNeverShown) {
  // The path is a working one, so the empty key is the only reason for nothing being sent.
  Start("/save", "");
  LogCapture log;
  EXPECT_EQ(Upload()->upload, 0);
  EXPECT_EQ(Toast(), LanguageTool::Get("UploadNote2"));
  EXPECT_EQ(server.Posts(), 0);
  // Exactly one line: the missing key is reported, and not repeated.
  EXPECT_EQ(log.Count("ResultUpload"), 1u);
}

TEST_F(ResultUploadTest, OnlyAnObjectWhoseCodeIsZeroMarksTheResultUploaded) {
  Start("/save");
  struct Case {
    const char* body;
    bool taken;
  };
  // The replies go straight to OnReply, without the server. The code may be the number 0 or the
  // text "0"; a text that is no number, a missing code, an array and an unreadable or empty body
  // all count as refused.
  for (const Case& c : std::vector<Case>{{R"({"code":0})", true},
                                         {R"({"code":"0"})", true},
                                         {R"({"code":1})", false},
                                         {R"({"code":"zero"})", false},
                                         {R"({"msg":"ok"})", false},
                                         {R"([0])", false},
                                         {"not json", false},
                                         {"", false}}) {
    SCOPED_TRACE(c.body);
    // A new result for each body, so that a mark set by an accepted reply cannot carry over to the
    // next case.
    tess::data::ResultData result;
    EXPECT_EQ(ResultUpload::OnReply(result, c.body), c.taken);
    EXPECT_EQ(result.upload, c.taken ? 1 : 0);
  }
}

}  // namespace
}  // namespace flow_test

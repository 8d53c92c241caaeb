/*
 * Runs icon downloads against a local server and looks at what the list form shows afterwards. A
 * form is given rows whose icon address points to the server, frames are stepped in real time
 * until the picture or a log line arrives, and then the icon, the row and the data folder are
 * compared. A picture that cannot be used leaves the template's picture in place and the row
 * without one. The HTTP client is shared by the process, so it is reset around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FormTestSupport.h"
#include "engine/DataFolder.h"
#include "platform/HttpClient.h"
#include "platform/ImageFile.h"
#include "services/LinkForm.h"
#include "services/MakerServer.h"
#include "services/RecForm.h"
#include "services/RowIcon.h"
#include "support/LogCapture.h"

namespace {

// Binary mode keeps the picture's bytes unchanged; a file that cannot be opened gives an empty
// string.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RowIconTest : public formtest::FormTest {
 protected:
  RowIconTest() { platform::HttpClient::ResetInstance(); }
  ~RowIconTest() override {
    // Members are destroyed only after this body, so the server is stopped by hand to have it down
    // before the client is reset.
    server.Stop();
    platform::HttpClient::ResetInstance();
  }
  // Steps frames in real time until done() or the time runs out.
  bool Until(const std::function<bool()>& done) {
    // The steady clock is not moved by changes of the system time. The condition is tested before
    // the deadline, so one that already holds returns true without stepping a frame.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      game.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  engine::ui::Image* FirstIcon(const char* form_name) const {
    // Null when the form has no row yet, so callers that cannot rule this out check the result.
    engine::GameObject* icon = game.Find(std::string("Canvas/") + form_name + "/Panel/View/Content/Row/Icon");
    return icon ? icon->GetComponent<engine::ui::Image>() : nullptr;
  }
  // One recommended game whose icon is at url.
  static std::vector<tess::RecData> Game(const std::string& url) {
    // The weight is 1 because a game without weight would be left out of the list and no icon
    // would be requested.
    return Rows<tess::RecData>(R"([{"url": "https://example.com/", "name": "a", "icon": ")" + url +
                               R"(", "code": "c", "desc": "", "prio": 1}])");
  }
  // Shows rows in the game list form, opened once.
  bool ShowGames(const std::vector<tess::RecData>& rows) {
    // A second call finds the open form and only hands it new rows.
    engine::GameObject* form = game.Find("Canvas/RecForm");
    if (form == nullptr) form = Open("RecForm");
    if (form == nullptr) return false;
    form->GetComponent<tess::RecForm>()->ShowData(rows);
    return true;
  }
  static std::vector<std::filesystem::path> FolderFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::DataFolder::Path())) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory iteration has no defined order; sorting makes two listings comparable with ==.
    std::sort(files.begin(), files.end());
    return files;
  }
  testing_support::MakerServer server;
};

// The icon is kept in the list's own row for the process: a reopened form shows it without a
// second download, and nothing is written to the writable folder.
TEST_F(RowIconTest, AnIconIsFetchedOnceAndKeptInTheRowNotOnDisk) {
  server.Answer("/icon.png", FileBytes(std::string(TESS_ASSET_DIR) + "/Sprite/seal_gift.png"));
  const std::string url = server.Url("/icon.png");
  const auto rows = Rows<tess::LinkData>(R"([{"name": "论坛", "icon": ")" + url + R"(", "key": "k"}])");
  const auto before = FolderFiles();
  // The rows outlive both passes while the form does not, so the second pass can get the picture
  // only from the row.
  for (int shown = 0; shown < 2; ++shown) {
    engine::GameObject* form = Open("LinkForm");
    ASSERT_NE(form, nullptr);
    form->GetComponent<tess::LinkForm>()->ShowData(rows);
    engine::ui::Image* icon = FirstIcon("LinkForm");
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(Until([&] { return icon->spritePath() == url; })) << icon->spritePath();
    EXPECT_GT(icon->sprite()->width, 0);
    EXPECT_EQ(rows[0].Image().Get(), icon->sprite()) << "the list's row holds the picture";
    engine::GameObject::Destroy(form);
    game.Step();
  }
  // Two forms were shown, yet the server saw a single request.
  EXPECT_EQ(server.Targets().size(), 1u);
  EXPECT_EQ(FolderFiles(), before);
}

// A picture of more pixels than the bound is refused from its header, before it is decoded.
TEST_F(RowIconTest, AnOversizedPictureIsRefusedAndKeepsTheTemplatePicture) {
  const std::string file = (engine::DataFolder::Path() / "wide.png").string();
  // One pixel too wide and only one high: 4097 pixels in total, far fewer than 4096 x 4096 would
  // hold, so the width alone must cause the refusal.
  platform::ImageFile::SavePng(file, platform::Image::Blank(tess::RowIcon::kMaxSide + 1, 1, platform::PixelFormat::Rgb24));
  server.Answer("/wide.png", FileBytes(file));
  LogCapture log;
  const auto rows = Game(server.Url("/wide.png"));
  ASSERT_TRUE(ShowGames(rows));
  // Waits for the log line because a refused picture changes nothing on the icon that could be
  // waited for.
  ASSERT_TRUE(Until([&] { return log.Count("the icon is 4097 x 1 pixels, more than 4096 x 4096") == 1; }));
  EXPECT_EQ(FirstIcon("RecForm")->spritePath(), "Sprite/seal_gift");
  EXPECT_EQ(rows[0].Image().Get(), nullptr);
}

TEST_F(RowIconTest, AFailedDownloadIsLoggedOnceAndKeepsTheTemplatePicture) {
  server.Answer("/bad.png", "not a picture");
  LogCapture log;
  const auto missing = Game(server.Url("/none.png"));
  ASSERT_TRUE(ShowGames(missing));
  // Nothing was registered under /none.png, so the server answers 404. Both counts must be exactly
  // one, which also rules out a repeated message.
  ASSERT_TRUE(Until([&] { return log.Count("Server Data Load Fail: ") == 1 && log.Count("404") == 1; }));
  EXPECT_EQ(FirstIcon("RecForm")->spritePath(), "Sprite/seal_gift");

  // The download itself succeeds here; the failure comes from bytes that are not a picture. The
  // same form and log are used on.
  const auto bad = Game(server.Url("/bad.png"));
  ASSERT_TRUE(ShowGames(bad));
  ASSERT_TRUE(Until([&] { return log.Count("no picture") == 1; }));
  EXPECT_EQ(FirstIcon("RecForm")->spritePath(), "Sprite/seal_gift");
}

}  // namespace

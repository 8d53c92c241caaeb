#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "FormTestSupport.h"
#include "platform/HttpClient.h"
#include "services/LinkForm.h"
#include "services/MakerServer.h"
#include "services/RecForm.h"
#include "services/RowIcon.h"
#include "support/LogCapture.h"

namespace {

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RowIconTest : public formtest::FormTest {
 protected:
  RowIconTest() { platform::HttpClient::ResetInstance(); }
  ~RowIconTest() override {
    server.Stop();
    platform::HttpClient::ResetInstance();
  }
  // Steps frames in real time until done() or the time runs out.
  bool Until(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      game.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  engine::ui::Image* FirstIcon(const char* form_name) const {
    engine::GameObject* icon = game.Find(std::string("Canvas/") + form_name + "/Panel/View/Content/Row/Icon");
    return icon ? icon->GetComponent<engine::ui::Image>() : nullptr;
  }
  testing_support::MakerServer server;
};

TEST_F(RowIconTest, AnIconIsFetchedOnceAndShownAgainWithoutADownload) {
  server.Answer("/icon.png", FileBytes(std::string(TESS_ASSET_DIR) + "/Sprite/seal_gift.png"));
  const std::string url = server.Url("/icon.png");
  const auto rows = Rows<tess::LinkData>(R"([{"name": "论坛", "icon": ")" + url + R"(", "key": "k"}])");
  for (int shown = 0; shown < 2; ++shown) {
    engine::GameObject* form = Open("LinkForm");
    ASSERT_NE(form, nullptr);
    form->GetComponent<tess::LinkForm>()->ShowData(rows);
    engine::ui::Image* icon = FirstIcon("LinkForm");
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(Until([&] { return icon->spritePath() == tess::RowIcon::CacheFile(url); })) << icon->spritePath();
    EXPECT_GT(icon->sprite()->width, 0);
    engine::GameObject::Destroy(form);
    game.Step();
  }
  EXPECT_EQ(server.Targets().size(), 1u);
}

TEST_F(RowIconTest, AFailedDownloadIsLoggedOnceAndKeepsTheTemplatePicture) {
  server.Answer("/bad.png", "not a picture");
  LogCapture log;
  const auto rows = Rows<tess::RecData>(R"([
    {"url": "https://example.com/", "name": "a", "icon": ")" + server.Url("/none.png") + R"(", "code": "c", "desc": "", "prio": 1}])");
  engine::GameObject* form = Open("RecForm");
  ASSERT_NE(form, nullptr);
  form->GetComponent<tess::RecForm>()->ShowData(rows);
  ASSERT_TRUE(Until([&] { return log.Count("Server Data Load Fail: ") == 1 && log.Count("404") == 1; }));
  EXPECT_EQ(FirstIcon("RecForm")->spritePath(), "Sprite/seal_gift");

  const std::string bad = server.Url("/bad.png");
  form->GetComponent<tess::RecForm>()->ShowData(Rows<tess::RecData>(R"([
    {"url": "https://example.com/", "name": "a", "icon": ")" + bad + R"(", "code": "c", "desc": "", "prio": 1}])"));
  ASSERT_TRUE(Until([&] { return log.Count("no picture") == 1; }));
  EXPECT_EQ(FirstIcon("RecForm")->spritePath(), "Sprite/seal_gift");
  EXPECT_FALSE(std::filesystem::exists(tess::RowIcon::CacheFile(bad)));
}

}  // namespace

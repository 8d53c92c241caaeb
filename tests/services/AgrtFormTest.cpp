/*
 * Exercises the agreement form at two levels. First the form is opened alone and clicked through
 * its link rectangles and buttons, with opened collecting the addresses that reach the browser.
 * Then the whole path runs: a configuration is started, the service is called, the form it shows
 * is filled from that configuration, and agreeing removes the form, runs the completion and stores
 * the answer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FormTestSupport.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "services/AgrtForm.h"
#include "services/QenAgrtHandler.h"
#include "services/SdkFixture.h"

namespace {

using tess::AgrtForm;

class AgrtFormTest : public formtest::FormTest {
 protected:
  // Leaves form null when the object or its component is absent, so each test asserts it before
  // use.
  AgrtFormTest() {
    engine::GameObject* object = Open("AgrtForm");
    form = object ? object->GetComponent<AgrtForm>() : nullptr;
  }
  // Clicks the middle of the link's first rectangle.
  void ClickLink(const std::string& name) {
    tess::HyperLink* link = form->HyperLink.Get();
    // Called for its effect, since the result is dropped: infos is read only after the mesh was
    // asked for.
    link->GetMesh();
    for (const auto& info : link->infos) {
      if (info.name != name) continue;
      ASSERT_FALSE(info.rects.empty()) << name;
      ClickLocal(link->gameObject(), info.rects[0].center());
      return;
    }
    FAIL() << "no link " << name;
  }
  AgrtForm* form = nullptr;
};

TEST_F(AgrtFormTest, LinksOpenTheirWebAddressesOnly) {
  ASSERT_NE(form, nullptr);
  form->AppendUrl("privacy", "https://example.com/old");
  // The second address for the same name replaces the first, so the click must open /privacy and
  // not /old.
  form->AppendUrl("privacy", "https://example.com/privacy");
  ClickLink("privacy");
  ClickLink("service");  // no address: nothing
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/privacy"}));
  form->AppendUrl("service", "file:///etc/passwd");
  ClickLink("service");
  EXPECT_EQ(opened.size(), 1u) << "a non-web address never reaches the browser";
}

TEST_F(AgrtFormTest, AgreeRunsOnlyTheLastActionAndRefuseLeaves) {
  ASSERT_NE(form, nullptr);
  int first = 0, second = 0;
  form->SetAgree([&] { ++first; });
  form->SetAgree([&] { ++second; });
  Click(form->AgreeBtn.Get() ? &form->AgreeBtn.Get()->gameObject() : nullptr);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // Checked before the refusal, so that the true below can only come from the refuse button.
  EXPECT_FALSE(engine::Engine::Instance().quitRequested());
  Click(game.Find("Canvas/AgrtForm/Panel/RefuseBtn"));
  EXPECT_TRUE(engine::Engine::Instance().quitRequested());
}

// The agreement service on the real template: the player reads a link, then agrees once.
class AgrtServiceTest : public testing_support::SdkFixture {};

TEST_F(AgrtServiceTest, TheServiceFillsTheFormAndAgreeingClosesIt) {
  // copy_file does not create missing folders, so the Prefab folder comes first.
  std::filesystem::create_directories(assets_ / "Prefab");
  std::filesystem::copy_file(std::filesystem::path(TESS_ASSET_DIR) / "Prefab" / "AgrtForm.json",
                             assets_ / "Prefab" / "AgrtForm.json");
  engine::GameObject* canvas = uitest::MakeCanvas();
  std::vector<std::string> opened;
  platform::Browser::ResetInstance();
  platform::Browser::Instance().SetOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  Start(R"({"load": [{"kind": 1, "servs": ["agrt"]}]})",
        R"({"plat": 1, "chnl": 2, "game": 3, "agrt": {"hdlr": "QenAgrtHandler", "save": "Test.Agreed",
            "priv": "https://example.com/p", "serv": "https://example.com/s"}})");
  bool loaded = false;
  sdk().Load([&] { loaded = true; });
  ASSERT_TRUE(engine_.StepUntil([&] { return loaded; }));
  int backs = 0;
  ctrl().CallAgrt([&] { ++backs; });
  engine_.Step(2);
  engine::GameObject* shown = canvas->FindChild("AgrtForm");
  ASSERT_NE(shown, nullptr);
  auto* form = shown->GetComponent<AgrtForm>();
  ASSERT_NE(form, nullptr);
  // The configuration's priv and serv arrive under the link names privacy and service.
  EXPECT_EQ(form->urls.at("privacy"), "https://example.com/p");
  EXPECT_EQ(form->urls.at("service"), "https://example.com/s");
  form->OnLinkClick("service");
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/s"}));
  engine::ui::EventSystem::Click(form->AgreeBtn.Get()->gameObject());
  engine_.Step(2);
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(canvas->FindChild("AgrtForm"), nullptr);
  // The save entry names the preference in which agreeing leaves 1.
  EXPECT_EQ(engine::Prefs::Instance().GetInt("Test.Agreed"), 1);
  platform::Browser::ResetInstance();
}

}  // namespace

// All posts of a direction, folded by career level, each opening its details.

#include <gtest/gtest.h>

#include <string>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/GameObject.h"
#include "life/DescribeTool.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
#include "screens/ScreenFixture.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"
#include "ui/VeskControl.h"

namespace flow_test {
namespace {

using tess::LanguageTool;

// Starts a life whose post is 50110 and opens the panel through the office's own button, so the
// checked list is the one that life sees. Expected texts come from the loaded tables and the
// language tool, not from literals, so renamed posts do not break the test.
class ApostControlTest : public ScreenFixture {
 protected:
  void PrepareLife(tess::data::VeskData& vesk) override {
    vesk.Master().UpdProp(static_cast<int>(tess::data::MasterPropType::Post), 50110);
  }
  tess::ListControl& List() {
    return *Stage("ShowPanel/Office2/Apost/Box/List/Viewport/Content").GetComponent<tess::ListControl>();
  }
};

TEST_F(ApostControlTest, EveryLevelIsAGroupOfItsPostsInTheOfficesDirection) {
  View().OnOffice2Click();
  Click(Stage("ShowPanel/Office2/Box/Buttons/Apost"));
  ASSERT_TRUE(Stage("ShowPanel/Office2/Apost").activeSelf());
  EXPECT_EQ(TextAt(Stage("ShowPanel/Office2/Apost"), "Box/Title"), LanguageTool::Get("AllPost"));
  const auto& conf = tess::ConfManager::Instance();
  // Headers and grids alternate as siblings: group k has its header at child 2k and its grid at 2k
  // + 1. The lookups below rely on this count, so a mismatch ends the test here.
  ASSERT_EQ(List().ChildCount(), 2 * static_cast<int>(conf.CareerLevels.size()));
  int k = 0;
  for (const auto& [id, level] : conf.CareerLevels) {
    SCOPED_TRACE(id);
    // Posts are keyed by 500 plus the level's id, so level 2 reads group 502. A level without a
    // group makes at() throw and the test fail.
    const auto& posts = conf.CareerItem2s.at(500 + id);
    EXPECT_EQ(TextAt(*List().GetChild(2 * k), "Text"),
              LanguageTool::Get(level->name) + "(" + std::to_string(posts.size()) + ")");
    auto& cells = *List().GetChild(2 * k + 1)->GetComponent<tess::ListControl>();
    int i = 0;
    for (const auto& [post_id, post] : posts) {
      EXPECT_EQ(TextAt(*cells.GetChild(i++), "Name"), LanguageTool::Get(post->name));
    }
    ++k;
  }
  Look("apost");

  Click(*List().GetChild(0));
  EXPECT_FALSE(List().GetChild(1)->activeSelf()) << "the header folds its group";
  // The first group is folded now, so the click goes to the second: child 2 + 1 is its grid, and
  // cell 1 there must be post 50211.
  Click(*List().GetChild(2 + 1)->GetComponent<tess::ListControl>()->GetChild(1));
  ASSERT_TRUE(Popup().IsShow());
  const auto& post = *conf.CareerItem1s.at(50211);
  EXPECT_EQ(Popup().TitleText->text(), LanguageTool::Get(post.name));
  EXPECT_EQ(Popup().ContentText->text(), tess::data::DescribeTool::GetPostDesc(post));
  Look("apost_detail");
  Popup().Close();
  Click(Stage("ShowPanel/Office2/Apost/Box/Close"));
  EXPECT_FALSE(Stage("ShowPanel/Office2/Apost").activeSelf());
  EXPECT_TRUE(Stage("ShowPanel/Office2").activeSelf()) << "back in the office";
}

}  // namespace
}  // namespace flow_test

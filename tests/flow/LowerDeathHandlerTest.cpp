// A follower's death: let be, the follower leaves at once; put off by a watched advert, it stays
// with its death due "AdsIncreaseAge" years later.

#include "config/ConfManager.h"
#include "flow/PopupHandlerFixture.h"
#include "flow/HandlerText.h"
#include "life/FigureTool.h"
#include "life/MasterData.h"
#include "life/VeskData.h"

namespace flow_test {
namespace {

class LowerDeathHandlerTest : public PopupHandlerFixture {
 protected:
  // A follower of the master whose death has come.
  int Dying() {
    const auto& figures = tess::ConfManager::Instance().FigureItem1s;
    EXPECT_FALSE(figures.empty());
    const int id = figures.begin()->first;
    Vesk().Master().lowers.insert(id);
    Raise("LowerDeath", {{"id", id}});
    return id;
  }
  static std::string Name(int id) {
    return tess::data::FigureTool::Name(*tess::ConfManager::Instance().FigureItem1s.at(id));
  }
};

TEST_F(LowerDeathHandlerTest, LetBeTheFollowerLeavesAtOnce) {
  const int id = Dying();
  ASSERT_TRUE(Shown());
  EXPECT_NE(Content().find("\n\n" + Name(id) + ":\n"), std::string::npos) << Content();
  Press(1);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Vesk().Master().lowers.contains(id));
  EXPECT_FALSE(Vesk().Master().lowerds.contains(id));
  EXPECT_FALSE(Vesk().Master().Changed()) << "saved";
  EXPECT_EQ(Notes(), (std::vector<std::string>{tess::HandlerText::Get("LowerDeathNote", Name(id))}));
}

TEST_F(LowerDeathHandlerTest, AWatchedAdvertKeepsTheFollowerWithItsDeathPutOff) {
  const int id = Dying();
  Press(0);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(Vesk().Master().lowers.contains(id));
  EXPECT_EQ(Vesk().Master().lowerds.at(id),
            Vesk().Year() + tess::ConfManager::Instance().GetConstInt("AdsIncreaseAge"));
  EXPECT_EQ(Notes(), (std::vector<std::string>{tess::HandlerText::Get("LowerNDeathNote", Name(id))}));
  EXPECT_EQ(Journal("stat Ad"), (std::vector<std::string>{"stat AdClick5 1", "stat AdShow5 1"}));
}

}  // namespace
}  // namespace flow_test

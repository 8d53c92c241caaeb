#include <gtest/gtest.h>

#include "ConfFixture.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace tess {
namespace {

struct LoaderStub : engine::Component {};

class ConfAsyncLoadTest : public ConfFixture {
 protected:
  void SetUp() override {
    ConfFixture::SetUp();
    Table("const_int", R"([{"key": "A", "value": "1"}])");
    Table("const_str", R"([{"key": "S", "value": "s"}])");
    Table("guest_level", R"([{"level": 0, "name": "g"}])");
    // lang_info and the rest are missing: logged, and the load goes on.
    loader_ = engine::GameObject::Create("Loader")->AddComponent<LoaderStub>();
  }
  LoaderStub* loader_ = nullptr;
};

TEST_F(ConfAsyncLoadTest, OneTablePerFrameAndEndOnceInTheTenthStep) {
  int ends = 0;
  Conf().AsyncLoad(*loader_, [&] { ++ends; });
  EXPECT_EQ(Conf().GetConstInt("A"), 1);  // the first table loads at once
  EXPECT_TRUE(Conf().ConstStrs.empty());
  game_.Step();
  EXPECT_EQ(Conf().GetConstStr("S"), "s");
  game_.StepFrames(6);
  EXPECT_TRUE(Conf().GuestLevels.empty());
  game_.Step();  // ninth step: guest_level
  EXPECT_EQ(Conf().GuestLevels.size(), 1u);
  EXPECT_EQ(ends, 0);
  game_.Step();
  EXPECT_EQ(ends, 1);
  game_.StepFrames(5);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Conf().Problems().size(), 6u);  // the six missing tables
}

TEST_F(ConfAsyncLoadTest, RunsWithoutAnEndCallback) {
  Conf().AsyncLoad(*loader_, nullptr);
  game_.StepFrames(12);
  EXPECT_EQ(Conf().GuestLevels.size(), 1u);
}

}  // namespace
}  // namespace tess

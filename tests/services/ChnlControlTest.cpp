/*
 * Drives the channel's accessors with the fake handlers, from a channel without services to one
 * where services are present, misnamed or still waiting. A test writes a small flow and channel
 * configuration, Start and Load create the services from it, and the answers are read through
 * ctrl(). Calls that reach a fake can also be seen as lines in the shared journal, in the order
 * they ran.
 */
#include "services/ChnlControl.h"

#include <gtest/gtest.h>

#include "services/DeviceRegion.h"
#include "services/SdkFixture.h"

namespace {

using engine::Log;
using tess::AdvertCode;
using testing_support::FakeJournal;
using Journal = std::vector<std::string>;

class ChnlControlTest : public testing_support::SdkFixture {
 protected:
  // Creates the services of chnl with one Init step.
  void Create(const std::string& servs, const std::string& services) {
    // Both arguments are pasted into the JSON as raw text. The comma before services is added only
    // when there are any, because a trailing comma would spoil the object: Create("", "") gives an
    // empty servs list and just the three numbers.
    Start(R"({"load": [{"kind": 1, "servs": [)" + servs + "]}]}",
          R"({"plat": 1, "chnl": 2, "game": 3)" + (services.empty() ? "" : ", " + services) + "}");
    sdk().Load();
  }
};

TEST_F(ChnlControlTest, EveryAccessorAnswersNeutrallyWithoutServices) {
  Create("", "");
  auto& c = ctrl();
  for (const auto& text : {c.PrivUrl(), c.ServUrl(), c.IP(), c.City(), c.Area(), c.UserName(), c.UserHead(),
                           c.UserToken(), c.UserID(), c.OpenID(), c.UnionID(), c.SaveUrl(), c.RankUrl()}) {
    EXPECT_EQ(text, "");
  }
  EXPECT_EQ(c.Cnty(), tess::DeviceRegion::Name());
  EXPECT_FALSE(c.CanAds());
  EXPECT_FALSE(c.CanShr());
  EXPECT_FALSE(c.CanInsert());
  EXPECT_FALSE(c.CanReward());

  std::vector<AdvertCode> codes;
  EXPECT_FALSE(c.ShowReward([&](AdvertCode code) { codes.push_back(code); }));
  EXPECT_FALSE(c.ShowInsert([&](AdvertCode code) { codes.push_back(code); }));
  EXPECT_FALSE(c.ShowReward(nullptr));
  // The two calls with a callback return false and still answer None, one each; the null callback
  // adds nothing.
  EXPECT_EQ(codes, (std::vector<AdvertCode>{AdvertCode::None, AdvertCode::None}));

  // Starts non-empty to show that a failed check clears the output too.
  std::string word = "stale";
  EXPECT_FALSE(c.CheckWord("anything", word));
  EXPECT_EQ(word, "");

  c.AppendStat("k");
  c.AppendStat("k", 1);
  c.AppendStat("k", std::string("v"));
  c.OpenPanel("p");
  c.ClosePanel("p");
  EXPECT_TRUE(FakeJournal::Lines().empty());

  int backs = 0;
  // Seven calls, each made with a completion and with null. Without a service the completion runs
  // at once, hence 7 and not 14.
  for (auto call : {&tess::ChnlControl::CallAgrt, &tess::ChnlControl::CallFcm, &tess::ChnlControl::CallUpd,
                    &tess::ChnlControl::CallCmt, &tess::ChnlControl::CallFrm, &tess::ChnlControl::CallRec,
                    &tess::ChnlControl::CallLink}) {
    (c.*call)([&] { ++backs; });
    (c.*call)(nullptr);
  }
  EXPECT_EQ(backs, 7);
  EXPECT_EQ(c.Get("ads"), nullptr);
}

TEST_F(ChnlControlTest, AccessorsReachTheirServices) {
  Create(R"("agrt", "pos", "log", "ctrl", "ads", "stat", "upd")",
         R"("agrt": {"hdlr": "FakeAgrt", "priv": "p.html", "serv": "s.html"},
            "pos": {"hdlr": "FakePos", "ip": "1.2.3.4", "city": "Xi'an", "area": "Shaanxi", "cnty": "CN"},
            "log": {"hdlr": "FakeLog", "id": "dev"},
            "ctrl": {"hdlr": "FakeCtrl", "ads": false, "shr": true, "save": "http://s", "rank": "http://r"},
            "ads": {"hdlr": "FakeAds"}, "stat": {"hdlr": "FakeStat"}, "upd": {"hdlr": "FakeUpd"})");
  auto& c = ctrl();
  EXPECT_EQ(c.PrivUrl(), "p.html");
  EXPECT_EQ(c.ServUrl(), "s.html");
  EXPECT_EQ(c.IP() + "|" + c.City() + "|" + c.Area() + "|" + c.Cnty(), "1.2.3.4|Xi'an|Shaanxi|CN");
  EXPECT_EQ(c.UserID() + "|" + c.OpenID() + "|" + c.UnionID() + "|" + c.UserName(), "dev|dev_open|dev_union|name");
  // The ads flag comes from FakeCtrl and does not hold back CanReward, which is true a few lines
  // on.
  EXPECT_FALSE(c.CanAds());
  EXPECT_TRUE(c.CanShr());
  EXPECT_EQ(c.SaveUrl(), "http://s");
  EXPECT_EQ(c.RankUrl(), "http://r");
  EXPECT_TRUE(c.CanReward());
  EXPECT_FALSE(c.CanInsert());

  std::vector<AdvertCode> codes;
  EXPECT_TRUE(c.ShowReward([&](AdvertCode code) { codes.push_back(code); }));
  // FakeAds reports Reward and then Close, and the callback sees the first alone.
  EXPECT_EQ(codes, (std::vector<AdvertCode>{AdvertCode::Reward}));

  c.AppendStat("AdClick1");
  c.AppendStat("AdShow1", 1);
  c.AppendStat("error", std::string("trace"));
  c.OpenPanel("Hub");
  c.ClosePanel("Hub");
  int backs = 0;
  c.CallUpd([&] { ++backs; });
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(FakeJournal::Lines(), (Journal{"stat AdClick1", "stat AdShow1 1", "stat error 'trace'", "open Hub",
                                           "close Hub", "Call upd"}));
}

TEST_F(ChnlControlTest, PerCountryConfigurationWinsButRegistersUnderThePlainKey) {
  // Service a comes before pos and b after it, so only b is sure to see JP. Its configuration is
  // then taken from b_jp, the key with the country in lower case.
  Start(R"({"load": [{"kind": 1, "servs": ["a"]}, {"kind": 1, "servs": ["pos"]}, {"kind": 1, "servs": ["b"]}]})",
        R"({"plat": 1, "chnl": 2, "game": 3, "pos": {"hdlr": "FakePos", "cnty": "JP"},
            "a": {"hdlr": "FakeSync", "name": "plain a"}, "a_jp": {"hdlr": "FakeSync", "name": "local a"},
            "b": {"hdlr": "FakeSync", "name": "plain b"}, "b_jp": {"hdlr": "FakeSync", "name": "local b"}})");
  sdk().Load();
  // The country is the device's until the position service exists, then its answer.
  EXPECT_EQ(FakeJournal::Lines(), (Journal{tess::DeviceRegion::Name() == "JP" ? "Init local a" : "Init plain a",
                                           "Init local b"}));
  EXPECT_EQ(ctrl().Cnty(), "JP");
  EXPECT_NE(ctrl().Get("b"), nullptr);
  EXPECT_EQ(ctrl().Get("b_jp"), nullptr);
}

// Covers a handler name nobody registered, a registered class that gives no service, a handler of
// the wrong kind, and a configuration that is a number instead of an object. The load completes
// all the same.
TEST_F(ChnlControlTest, UnknownOrForeignHandlersLeaveTheServiceAbsent) {
  Create(R"("x", "y", "ads", "cfg")",
         R"("x": {"hdlr": "NoSuchHandler"}, "y": {"hdlr": "FakePlain"}, "ads": {"hdlr": "FakeSync"}, "cfg": 7)");
  EXPECT_TRUE(sdk().LoadCompleted());
  EXPECT_EQ(ctrl().Get("x"), nullptr);
  EXPECT_EQ(ctrl().Get("y"), nullptr);
  EXPECT_EQ(ctrl().Get("cfg"), nullptr);
  EXPECT_TRUE(Logged(Log::Level::Warning, "NoSuchHandler"));
  // A handler of another kind is no advert service.
  ASSERT_NE(ctrl().Get("ads"), nullptr);
  EXPECT_FALSE(ctrl().CanReward());
  std::vector<AdvertCode> codes;
  EXPECT_FALSE(ctrl().ShowReward([&](AdvertCode code) { codes.push_back(code); }));
  EXPECT_EQ(codes, (std::vector<AdvertCode>{AdvertCode::None}));
}

TEST_F(ChnlControlTest, CallWhileInitWaitsReplacesItsCompletion) {
  Create(R"("b")", R"("b": {"hdlr": "FakeLater", "name": "b"})");
  EXPECT_FALSE(sdk().LoadCompleted());
  int calls = 0;
  // FakeLater never calls Back by itself, so Init is still open here. Call puts its own completion
  // in place, the first Back runs it, and the second finds none.
  ctrl().Call("b", [&] { ++calls; });
  ctrl().Get("b")->Back();
  ctrl().Get("b")->Back();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(sdk().LoadCompleted());  // the Init's completion is gone for good
}

}  // namespace

/*
 * Checks how a service that loads its data over HTTP ends its step: a 200 answer is parsed,
 * anything else is logged, and in both cases the flow goes on. The requests go to a local server,
 * so frames are stepped until the load flow has completed. A separate table checks how a region is
 * read from a locale name.
 */
#include "services/NetHandler.h"

#include <gtest/gtest.h>

#include "platform/LocalHttpServer.h"
#include "services/DeviceRegion.h"
#include "services/SdkFixture.h"

namespace {

using engine::Log;
using testing_support::FakeNet;

class ServHandlerTest : public testing_support::SdkFixture {};

TEST_F(ServHandlerTest, RequestParsesOnlyA200AndCompletesWhateverHappens) {
  testing_support::LocalHttpServer server;
  struct Case {
    const char* path;
    bool parsed;
    const char* error;  // "" for none
  };
  // The 202 counts as an answer of the wrong status and is logged as "Error"; the other two are
  // logged as "Fail".
  const Case cases[] = {
      {"/ok", true, ""},
      {"/accepted", false, "Server Data Load Error: 202"},
      {"/missing", false, "Server Data Load Fail: "},
      {"/big", false, "Server Data Load Fail: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Each path needs a manager that can run Init and Load again.
    engine::Engine::ResetInstance();
    tess::SdkManager::ResetInstance();
    engine_.ClearLines();
    Start(R"({"load": [{"kind": 1, "servs": ["net"]}]})",
          R"({"plat": 1, "chnl": 2, "game": 3, "net": {"hdlr": "FakeNet", "url": ")" + server.Url(c.path) + "\"}}");
    sdk().Load();
    ASSERT_TRUE(engine_.StepUntil([&] { return sdk().LoadCompleted(); }));
    const auto* net = dynamic_cast<FakeNet*>(ctrl().Get("net"));
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->parsed, c.parsed ? std::vector<std::string>{"hello"} : std::vector<std::string>{});
    // An empty error text stands for a case that must log no error at all.
    EXPECT_EQ(engine_.Count(Log::Level::Error), *c.error ? 1 : 0);
    if (*c.error) {
      EXPECT_TRUE(Logged(Log::Level::Error, c.error));
    }
  }
}

TEST_F(ServHandlerTest, AParserThatThrowsStillCompletesItsService) {
  testing_support::LocalHttpServer server;
  // The request succeeds, but the parser throws. The exception must end as a log line and not keep
  // the step open.
  Start(R"({"load": [{"kind": 1, "servs": ["net"]}]})",
        R"({"plat": 1, "chnl": 2, "game": 3, "net": {"hdlr": "FakeNet", "throw": true, "url": ")" +
            server.Url("/ok") + "\"}}");
  sdk().Load();
  ASSERT_TRUE(engine_.StepUntil([&] { return sdk().LoadCompleted(); }));
  EXPECT_TRUE(Logged(Log::Level::Error, "bad answer"));
}

TEST(DeviceRegion, RegionOfALocaleName) {
  const std::pair<const char*, const char*> cases[] = {
      {"zh_CN.UTF-8", "CN"}, {"en_us", "US"}, {"ja-JP", "JP"}, {"de_DE@euro", "DE"},
      {"C", ""},             {"POSIX", ""},   {"en", ""},      {"es_419.UTF-8", ""},
  };
  for (const auto& [locale, region] : cases) EXPECT_EQ(tess::DeviceRegion::FromLocale(locale), region) << locale;
}

}  // namespace

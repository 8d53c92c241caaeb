/*
 * Runs the shared HttpClient against loopback servers and checks what a transfer reports once it
 * has ended. Start hands back an HttpTransfer, the test thread calls Poll until that transfer is
 * done, and Result then tells status, body and error. The client is one instance for the whole
 * process, so the fixture resets it around each test. The last test needs no server: it checks the
 * form encoding alone.
 */
#include "platform/HttpClient.h"

#include "platform/LocalHttpServer.h"
#include "platform/StallingServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using platform::HttpClient;
using platform::HttpMethod;
using platform::HttpRequest;
using platform::HttpTransfer;

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override { HttpClient::ResetInstance(); }
  // TearDown runs before server_ is destroyed, so the client lets go of its transfers while the
  // server still stands. It also keeps a setting such as the 200 ms cap from reaching the next
  // test.
  void TearDown() override { HttpClient::ResetInstance(); }

  // Returns false at the limit and records no failure itself, so the caller picks EXPECT or
  // ASSERT. The 1 ms sleep keeps the loop from spinning.
  static bool PollUntilDone(const HttpTransfer& transfer, std::chrono::milliseconds limit = 5s) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!transfer.Done() && std::chrono::steady_clock::now() < until) {
      HttpClient::Instance().Poll();
      std::this_thread::sleep_for(1ms);
    }
    return transfer.Done();
  }

  // ASSERT cannot be used in a function that returns a value, so a transfer that never ends is
  // recorded as a failure and its Result is still returned.
  platform::HttpResult Get(const std::string& path) {
    HttpRequest request;
    request.url = server_.Url(path);
    const HttpTransfer transfer = HttpClient::Instance().Start(request);
    EXPECT_TRUE(PollUntilDone(transfer)) << path;
    return transfer.Result();
  }

  testing_support::LocalHttpServer server_;
};

TEST_F(HttpClientTest, RepliesByStatus) {
  // A failing status drops the page the server sent and gives the status line as the error:
  // /missing sends "no such page", yet the body is empty. /redirect reports the 200 and "hello" of
  // the page it leads to.
  const struct {
    const char* path;
    bool completed;
    long status;
    const char* body;
    const char* error;
  } cases[] = {
      {"/ok", true, 200, "hello", ""},
      {"/empty", true, 200, "", ""},
      {"/accepted", true, 202, "later", ""},
      {"/redirect", true, 200, "hello", ""},
      {"/missing", false, 404, "", "HTTP/1.1 404 Not Found"},
      {"/broken", false, 500, "", "HTTP/1.1 500 Internal Server Error"},
  };
  for (const auto& c : cases) {
    const auto result = Get(c.path);
    EXPECT_EQ(result.completed, c.completed) << c.path;
    EXPECT_EQ(result.status, c.status) << c.path;
    EXPECT_EQ(result.body, c.body) << c.path;
    EXPECT_EQ(result.error, c.error) << c.path;
  }
}

TEST_F(HttpClientTest, GarbageBodyArrivesUntouched) {
  const auto result = Get("/garbage");
  EXPECT_TRUE(result.completed);
  EXPECT_EQ(result.body, std::string("}{\x01\xff not json", 13));
}

TEST_F(HttpClientTest, OversizedBodyFails) {
  // The cap is 1 MiB. /big goes over it by one byte, and /big-stream is chunked; both must end
  // with the same error and keep no part of the body.
  for (const char* path : {"/big", "/big-stream"}) {
    const auto result = Get(path);
    EXPECT_FALSE(result.completed) << path;
    EXPECT_TRUE(result.body.empty()) << path;
    EXPECT_EQ(result.error, "reply body exceeds 1048576 bytes") << path;
  }
}

TEST_F(HttpClientTest, RedirectToAnotherSchemeFails) {
  const auto result = Get("/redirect-file");
  EXPECT_FALSE(result.completed);
  EXPECT_FALSE(result.error.empty());
}

TEST_F(HttpClientTest, RefusedConnectionFails) {
  const std::string url = server_.Url("/ok");
  // Stop closes the listener, so the connection is refused rather than left waiting.
  server_.Stop();
  HttpRequest request;
  request.url = url;
  const HttpTransfer transfer = HttpClient::Instance().Start(request);
  ASSERT_TRUE(PollUntilDone(transfer));
  EXPECT_FALSE(transfer.Result().completed);
  EXPECT_FALSE(transfer.Result().error.empty());
}

TEST_F(HttpClientTest, TimeOutCapShortensTheWait) {
  HttpClient::Instance().SetTimeoutCap(200ms);
  HttpRequest request;
  request.url = server_.Url("/hang");
  const HttpTransfer transfer = HttpClient::Instance().Start(request);
  // /hang holds its answer for up to 10 s, so a transfer that ends within 3 s was not ended by the
  // server.
  ASSERT_TRUE(PollUntilDone(transfer, 3s));
  EXPECT_FALSE(transfer.Result().completed);
  // Leaving out the first letter lets the match accept either capitalisation.
  EXPECT_NE(transfer.Result().error.find("imed out"), std::string::npos) << transfer.Result().error;
}

// A dead server fails a request with the maker's 60 s time-out well before that time: a
// connection that cannot be made after a few seconds, a silent or trickling one after about 10.
TEST_F(HttpClientTest, ADeadServerFailsLongBeforeTheTimeOut) {
  using Kind = testing_support::StallingServer::Kind;
  testing_support::StallingServer silent(Kind::Silent), trickle(Kind::Trickle), full(Kind::Full);
  std::vector<HttpTransfer> transfers;
  for (const auto* server : {&silent, &trickle, &full}) {
    HttpRequest request;
    request.url = server->Url("/switches");
    request.timeout = 60s;
    transfers.push_back(HttpClient::Instance().Start(request));
  }
  const auto start = std::chrono::steady_clock::now();
  // The three transfers run side by side: polling for one drives the shared client and so the
  // others too. The total is about the slowest wait, not the sum, which is why 20 s is enough as a
  // bound.
  for (const HttpTransfer& transfer : transfers) {
    ASSERT_TRUE(PollUntilDone(transfer, 30s));
    EXPECT_FALSE(transfer.Result().completed);
    EXPECT_FALSE(transfer.Result().error.empty());
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
  // One byte every half second is 2 bytes a second, so this transfer ends for its speed although
  // data keeps coming.
  EXPECT_NE(transfers[1].Result().error.find("too slow"), std::string::npos) << transfers[1].Result().error;
  EXPECT_NE(transfers[2].Result().error.find("onnect"), std::string::npos) << transfers[2].Result().error;
}

TEST_F(HttpClientTest, PostSendsTheBodyAsAForm) {
  HttpRequest request;
  request.method = HttpMethod::Post;
  request.url = server_.Url("/echo");
  request.body = "a=1&b=%E4%B8%AD";
  const HttpTransfer transfer = HttpClient::Instance().Start(request);
  ASSERT_TRUE(PollUntilDone(transfer));
  // The request names no content type, so the form type in the echo comes from the client. The
  // escapes arrive as they were written, not escaped twice.
  EXPECT_EQ(transfer.Result().body, "application/x-www-form-urlencoded|a=1&b=%E4%B8%AD");
}

TEST_F(HttpClientTest, DroppingTheHandleCancels) {
  HttpRequest request;
  request.url = server_.Url("/hang");
  {
    const HttpTransfer transfer = HttpClient::Instance().Start(request);
    HttpClient::Instance().Poll();
    EXPECT_EQ(HttpClient::Instance().Pending(), 1u);
  }
  // Leaving the scope destroys the handle, and the count falls at once, without a Poll. The Poll
  // after it checks that the client runs on with the transfer gone.
  EXPECT_EQ(HttpClient::Instance().Pending(), 0u);
  HttpClient::Instance().Poll();
}

TEST_F(HttpClientTest, ResetLeavesPendingHandlesSafe) {
  HttpRequest request;
  request.url = server_.Url("/hang");
  HttpTransfer transfer = HttpClient::Instance().Start(request);
  HttpClient::ResetInstance();
  // The handle outlives the client that made it: it must read as done but not completed, and
  // Cancel must still be callable.
  EXPECT_TRUE(transfer.Done());
  EXPECT_FALSE(transfer.Result().completed);
  transfer.Cancel();
}

TEST(HttpForm, EscapesEveryNameAndValue) {
  platform::HttpForm form;
  form.Add("name", "张 三&x=1");
  form.Add("plat_id", "1");
  // A space becomes %20, not a plus sign, and the & and = inside the value are escaped so they
  // cannot start a second field.
  EXPECT_EQ(form.Encode(), "name=%E5%BC%A0%20%E4%B8%89%26x%3D1&plat_id=1");
  EXPECT_EQ(platform::UrlEscape("a-b_c.d~e/f?"), "a-b_c.d~e%2Ff%3F");
  EXPECT_EQ(platform::UrlEscape(""), "");
}

}  // namespace

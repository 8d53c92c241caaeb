/*
 * Sends GET and POST requests to a local HTTP server and checks what the handler receives, how
 * often it is called and what lands in the error log. A test passes the handler made by Into along
 * with the owner component, then lets Await step frames until the answer arrives. The HTTP client
 * is one shared instance, and its pending count shows when a request has ended or been dropped.
 */
#include "foundation/NetworkTool.h"

#include "foundation/ToolTestEngine.h"
#include "platform/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using engine::Log;
using tess::NetworkTool;

struct Reply {
  int calls = 0;
  bool ok = false;
  std::string value;
};

class NetworkToolTest : public ::testing::Test {
 protected:
  NetworkToolTest() { owner_ = engine::GameObject::Create("Requester")->AddComponent<engine::Component>(); }

  // The handler writes through a reference, so the Reply must live until the request has ended or
  // been dropped.
  tess::ToolEvent Into(Reply& reply) {
    return [&reply](bool ok, const std::string& value) {
      ++reply.calls;
      reply.ok = ok;
      reply.value = value;
    };
  }
  // Waits for the reply, then a few more frames to see it is not repeated.
  void Await(Reply& reply) {
    ASSERT_TRUE(engine_.StepUntil([&] { return reply.calls > 0; }));
    engine_.Step(5);
    EXPECT_EQ(reply.calls, 1);
  }

  testing_support::ToolTestEngine engine_;
  testing_support::LocalHttpServer server_;
  engine::Component* owner_ = nullptr;
};

TEST_F(NetworkToolTest, GetAnswersByStatus) {
  // Status 200 hands over the body untouched, even when it is empty or not text; 202 fails but
  // still hands over its body; 404 and 500 fail with the status line as the value.
  const struct {
    const char* path;
    bool ok;
    const char* value;
    int errorLines;
  } cases[] = {
      {"/ok", true, "hello", 0},
      {"/empty", true, "", 0},
      {"/garbage", true, "}{\x01\xff not json", 0},
      {"/accepted", false, "later", 1},  // completed, not 200: the status is logged
      {"/missing", false, "HTTP/1.1 404 Not Found", 1},
      {"/broken", false, "HTTP/1.1 500 Internal Server Error", 1},
  };
  for (const auto& c : cases) {
    engine_.ClearLines();
    Reply reply;
    NetworkTool::AsyncGet(*owner_, server_.Url(c.path), Into(reply));
    Await(reply);
    EXPECT_EQ(reply.ok, c.ok) << c.path;
    EXPECT_EQ(reply.value, c.value) << c.path;
    EXPECT_EQ(engine_.Count(Log::Level::Error), c.errorLines) << c.path;
  }
}

TEST_F(NetworkToolTest, FailuresReachTheHandlerOnceWithTheErrorText) {
  platform::HttpClient::Instance().SetTimeoutCap(std::chrono::milliseconds(200));
  for (const char* path : {"/hang", "/big"}) {
    engine_.ClearLines();
    Reply reply;
    NetworkTool::AsyncGet(*owner_, server_.Url(path), Into(reply));
    Await(reply);
    EXPECT_FALSE(reply.ok) << path;
    EXPECT_FALSE(reply.value.empty()) << path;
    EXPECT_EQ(engine_.Count(Log::Level::Error), 1) << path;
  }
}

TEST_F(NetworkToolTest, RefusedConnectionFails) {
  // The address is taken while the server is up; after Stop nothing listens there.
  const std::string url = server_.Url("/ok");
  server_.Stop();
  Reply reply;
  NetworkTool::AsyncGet(*owner_, url, Into(reply));
  Await(reply);
  EXPECT_FALSE(reply.ok);
  EXPECT_FALSE(reply.value.empty());
}

TEST_F(NetworkToolTest, DestroyedOwnerNeverHearsTheReply) {
  Reply reply;
  NetworkTool::AsyncGet(*owner_, server_.Url("/hang"), Into(reply));
  engine_.Step(2);
  EXPECT_EQ(platform::HttpClient::Instance().Pending(), 1u);
  // The request is tied to its owner: destroying the object drops it from the client within two
  // frames, and ten more frames show that no late answer comes.
  engine::GameObject::Destroy(&owner_->gameObject());
  engine_.Step(2);
  EXPECT_EQ(platform::HttpClient::Instance().Pending(), 0u);
  engine_.Step(10);
  EXPECT_EQ(reply.calls, 0);
}

TEST_F(NetworkToolTest, NullHandlerIsAllowed) {
  NetworkTool::AsyncGet(*owner_, server_.Url("/ok"), nullptr);
  // With no Reply to watch, the pending count shows the end; two more frames cover the moment when
  // a handler would be called.
  EXPECT_TRUE(engine_.StepUntil([] { return platform::HttpClient::Instance().Pending() == 0; }));
  engine_.Step(2);
}

TEST_F(NetworkToolTest, PostsFormsUrlEncoded) {
  NetworkTool::Form form;
  form.Add("user_key", "abc-1");
  // Inside a value '+', '/' and '=' are escaped, while the '=' and '&' that join the fields stay
  // plain.
  form.Add("scores", "5l5a+/==");
  Reply reply;
  NetworkTool::AsyncPost(*owner_, server_.Url("/echo"), form, Into(reply));
  Await(reply);
  EXPECT_TRUE(reply.ok);
  EXPECT_EQ(reply.value, "application/x-www-form-urlencoded|user_key=abc-1&scores=5l5a%2B%2F%3D%3D");

  Reply text;
  // Plain text is escaped as a whole, so its '=' becomes %3D and the space %20, not '+'.
  NetworkTool::AsyncPost(*owner_, server_.Url("/echo"), "a=1 b", Into(text));
  Await(text);
  EXPECT_EQ(text.value, "application/x-www-form-urlencoded|a%3D1%20b");
}

TEST_F(NetworkToolTest, PostDoesNotLogAnotherStatus) {
  // A completed POST answered 202: a failure with the body, and no status line in the log.
  Reply text, form;
  engine_.ClearLines();
  NetworkTool::AsyncPost(*owner_, server_.Url("/accepted"), "x", Into(text));
  Await(text);
  NetworkTool::Form fields;
  fields.Add("a", "1");
  NetworkTool::AsyncPost(*owner_, server_.Url("/accepted"), fields, Into(form));
  Await(form);
  for (const Reply* reply : {&text, &form}) {
    EXPECT_FALSE(reply->ok);
    EXPECT_EQ(reply->value, "later");
  }
  // Covers both posts, as the lines were cleared once; a GET of the same path logs one error.
  EXPECT_EQ(engine_.Count(Log::Level::Error), 0);
}

TEST_F(NetworkToolTest, AddressHelpers) {
  EXPECT_EQ(NetworkTool::UrlEncode("3=nrob&1=di_talp 中"), "3%3Dnrob%261%3Ddi_talp%20%E4%B8%AD");
  const std::string v4 = NetworkTool::GetIPv4();
  // A machine may have no address of this kind, so an empty answer passes.
  EXPECT_TRUE(v4.empty() || v4.find('.') != std::string::npos) << v4;
  const std::string v6 = NetworkTool::GetIPv6();
  EXPECT_TRUE(v6.empty() || v6.find(':') != std::string::npos) << v6;
}

}  // namespace

#include "services/NetHandler.h"

#include <exception>
#include <string>

#include "platform/HttpClient.h"
#include "services/LogTool.h"

namespace tess {

namespace {

engine::Routine Exchange(NetHandler& handler, platform::HttpRequest request) {
  platform::HttpTransfer transfer = platform::HttpClient::Instance().Start(request);
  while (!transfer.Done()) co_yield nullptr;
  const platform::HttpResult result = transfer.Result();
  if (!result.completed) {
    LogTool::Error("Server Data Load Fail: " + result.error);
  } else if (result.status == 200) {
    // A parser that lets an error escape must not hold the flow: the service still completes.
    try {
      handler.Parse(result.body);
    } catch (const std::exception& error) {
      LogTool::Error("Server Data Parse Error", error);
    }
  } else {
    LogTool::Error("Server Data Load Error: " + std::to_string(result.status));
  }
  handler.Back();
}

}  // namespace

void NetHandler::Parse(const std::string& /*data*/) {}

void NetHandler::Get(const std::string& uri) {
  platform::HttpRequest request;
  request.method = platform::HttpMethod::Get;
  request.url = uri;
  request.timeout = kTimeout;
  StartCoroutine(Exchange(*this, std::move(request)));
}

}  // namespace tess

#include "services/RowIcon.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/DataFolder.h"
#include "engine/Routine.h"
#include "engine/sdl/ImageStore.h"
#include "engine/ui/Sprite.h"
#include "platform/HttpClient.h"
#include "platform/Md5.h"
#include "services/LogTool.h"
#include "services/NetHandler.h"

namespace tess {

namespace {

void LogFailure(RowIcon::Failure failure, const platform::HttpResult& result) {
  if (failure == RowIcon::Failure::Note) {
    LogTool::Norm("Server Data Load " + (result.completed ? std::to_string(result.status) : result.error));
  } else if (result.completed) {
    LogTool::Error("Server Data Load Error: " + std::to_string(result.status));
  } else {
    LogTool::Error("Server Data Load Fail: " + result.error);
  }
}

bool Keep(const std::string& file, const std::string& body) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
  // Written aside and moved in, so a half-written file is never taken for an icon.
  const std::string part = file + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(body.data(), static_cast<std::streamsize>(body.size()));
    if (!out) return false;
  }
  std::filesystem::rename(part, file, ec);
  return !ec;
}

engine::Routine Download(engine::Ref<engine::ui::Image> image, std::string url, RowIcon::Failure failure) {
  platform::HttpRequest request;
  request.url = url;
  request.timeout = NetHandler::kTimeout;
  request.maxBody = platform::kImageBodyLimit;
  platform::HttpTransfer transfer = platform::HttpClient::Instance().Start(request);
  while (!transfer.Done()) co_yield nullptr;
  const platform::HttpResult& result = transfer.Result();
  if (!result.completed || result.status != 200) {
    LogFailure(failure, result);
    co_return;
  }
  if (!Keep(RowIcon::CacheFile(url), result.body)) {
    LogTool::Error("Server Data Load Fail: the icon could not be kept");
    co_return;
  }
  engine::ui::Image* shown = image.Get();
  if (shown != nullptr && !RowIcon::ShowKept(*shown, url)) {
    std::error_code ec;
    std::filesystem::remove(RowIcon::CacheFile(url), ec);  // not a picture: try again next time
    LogTool::Error("Server Data Load Fail: the icon is no picture");
  }
}

}  // namespace

std::string RowIcon::CacheFile(const std::string& url) {
  return (engine::DataFolder::Path() / "Icon" / (platform::Md5::Hex(url) + ".img")).string();
}

bool RowIcon::ShowKept(engine::ui::Image& image, const std::string& url) {
  const std::string file = CacheFile(url);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  auto& store = engine::sdl::ImageStore::Instance();
  const int id = store.Load(file);
  if (id == 0) return false;
  const auto size = store.Size(id);
  auto sprite = std::make_shared<engine::ui::Sprite>();
  sprite->path = file;
  sprite->image = id;
  sprite->width = static_cast<float>(size.w);
  sprite->height = static_cast<float>(size.h);
  image.SetSprite(std::move(sprite));
  return true;
}

void RowIcon::Show(engine::Component& owner, engine::Ref<engine::ui::Image> image, const std::string& url,
                   Failure failure) {
  if (image.Get() == nullptr || url.empty()) return;
  if (ShowKept(*image.Get(), url)) return;
  owner.StartCoroutine(Download(image, url, failure));
}

}  // namespace tess

/*
 * Shows a row's icon from the kept picture or, failing that, through a coroutine started on the
 * owner. Download waits for the transfer, checks the status and has Picture turn the body into a
 * sprite, which is kept for the row and then shown. Each failure is logged and leaves the image on
 * screen untouched.
 */
#include "services/RowIcon.h"

#include <memory>
#include <optional>

#include "engine/Routine.h"
#include "platform/HttpClient.h"
#include "platform/ImageFile.h"
#include "platform/ImageHeader.h"
#include "services/LogTool.h"
#include "services/NetHandler.h"

namespace tess {

namespace {

// A completed request is logged with its status, one that did not complete with its error text.
void LogFailure(RowIcon::Failure failure, const platform::HttpResult& result) {
  if (failure == RowIcon::Failure::Note) {
    LogTool::Norm("Server Data Load " + (result.completed ? std::to_string(result.status) : result.error));
  } else if (result.completed) {
    LogTool::Error("Server Data Load Error: " + std::to_string(result.status));
  } else {
    LogTool::Error("Server Data Load Fail: " + result.error);
  }
}

// The picture of a downloaded body, its pivot at the centre; nullptr (logged) when the body is
// no picture or a larger one than a row can sensibly show.
RowImage::Picture Picture(const std::string& url, const std::string& body) {
  // The size is read from the header, so an oversized picture costs no decoding; a side of 4096
  // passes, 4097 does not.
  const auto size = platform::ImageHeader::Size(body);
  if (!size) {
    LogTool::Error("Server Data Load Fail: the icon is no picture");
    return nullptr;
  }
  if (size->width > RowIcon::kMaxSide || size->height > RowIcon::kMaxSide) {
    LogTool::Error("Server Data Load Fail: the icon is {0} x {1} pixels, more than {2} x {2}", size->width,
                   size->height, RowIcon::kMaxSide);
    return nullptr;
  }
  const auto image = platform::ImageFile::Decode(body);
  const int id = image ? platform::ImageFile::ToStore(*image) : 0;
  // An undecodable body gives id 0 as well, so image holds a value past this test.
  if (id == 0) {
    LogTool::Error("Server Data Load Fail: the icon is no picture");
    return nullptr;
  }
  auto sprite = std::make_shared<engine::ui::Sprite>();
  sprite->path = url;
  sprite->image = id;
  sprite->width = static_cast<float>(image->width);
  sprite->height = static_cast<float>(image->height);
  return sprite;
}

// The parameters are taken by value because the coroutine runs on after Show has returned, when
// references to the caller's objects could dangle.
engine::Routine Download(engine::Ref<engine::ui::Image> image, std::string url, RowImage kept,
                         RowIcon::Failure failure) {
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
  RowImage::Picture picture = Picture(url, result.body);
  if (!picture) co_return;
  // Kept even when the image has gone, so the next Show of this row needs no download.
  kept.Set(picture);
  // Looked up again here, since the image may have been destroyed during the wait.
  if (engine::ui::Image* shown = image.Get()) shown->SetSprite(std::move(picture));
}

}  // namespace

void RowIcon::Show(engine::Component& owner, engine::Ref<engine::ui::Image> image, const std::string& url,
                   const RowImage& kept, Failure failure) {
  if (image.Get() == nullptr) return;
  if (kept.Get()) {
    image.Get()->SetSprite(kept.Get());
    return;
  }
  if (url.empty()) return;
  // Although kept is const, Download can fill it, because Set writes through the pointer that the
  // copies share.
  owner.StartCoroutine(Download(image, url, kept, failure));
}

}  // namespace tess

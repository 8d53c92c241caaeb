#include "platform/Browser.h"

#include "engine/Log.h"

#include <SDL.h>

namespace platform {

namespace {

std::unique_ptr<Browser>& Slot() {
  static std::unique_ptr<Browser> instance;
  return instance;
}

bool SystemOpen(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  engine::Log::Error(std::string("cannot open the browser: ") + SDL_GetError());
  return false;
}

}  // namespace

Browser& Browser::Instance() {
  if (!Slot()) ResetInstance();
  return *Slot();
}

void Browser::ResetInstance() {
  Slot() = std::make_unique<Browser>();
  Slot()->opener_ = SystemOpen;
}

bool Browser::Open(const std::string& url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    engine::Log::Error("refused to open a non-web address in the browser");
    return false;
  }
  return opener_ && opener_(url);
}

}  // namespace platform

#include "platform/Browser.h"

#include "engine/Log.h"
#include "platform/InstanceSlot.h"

#include <SDL.h>

namespace platform {

namespace {

bool SystemOpen(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  engine::Log::Error(std::string("cannot open the browser: ") + SDL_GetError());
  return false;
}

}  // namespace

Browser::Browser() : opener_(SystemOpen) {}

Browser& Browser::Instance() { return InstanceSlot<Browser>::Get(); }

void Browser::ResetInstance() { InstanceSlot<Browser>::Reset(); }

bool Browser::Open(const std::string& url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    engine::Log::Error("refused to open a non-web address in the browser");
    return false;
  }
  return opener_ && opener_(url);
}

}  // namespace platform

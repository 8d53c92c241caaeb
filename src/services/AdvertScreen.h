#pragma once
// What the player sees while the desktop stand-in plays an advert: a dark screen over the whole
// "Canvas", in front of everything and catching every click, with the advert's title. Without a
// "Canvas" (headless tests) there is nothing to show.

#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace tess {

class AdvertScreen {
 public:
  static constexpr const char* kName = "AdvertScreen";

  static engine::GameObject* Open(const std::string& title);
  static void Close(engine::Ref<engine::GameObject>& screen);
};

}  // namespace tess

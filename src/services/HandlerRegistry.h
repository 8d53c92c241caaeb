#pragma once
// Service handlers by the class name a "chnl" configuration gives as "hdlr". A handler type
// joins in its .cpp with
//
//   SDK_HANDLER(QenCtrlHandler);
//
// which registers it as an engine component named "SDK.QenCtrlHandler". Only names with that
// prefix are looked up, so "hdlr" can never name a component of the game or the engine.

#include <string>
#include <string_view>

#include "engine/ComponentRegistry.h"

namespace tess {

class HandlerRegistry {
 public:
  static constexpr std::string_view kPrefix = "SDK.";

  static std::string ClassName(std::string_view hdlr) { return std::string(kPrefix) + std::string(hdlr); }
  static bool Exists(std::string_view hdlr) {
    return engine::ComponentRegistry::Instance().Find(ClassName(hdlr)) != nullptr;
  }
};

}  // namespace tess

#define SDK_HANDLER(Type) ENGINE_COMPONENT_NAMED(Type, "SDK." #Type)

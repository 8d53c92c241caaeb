#pragma once
// The upload of a finished life: a form POST to the channel's save address. A reply that is a
// JSON object with "code" 0 marks the kept result uploaded and saves the story history; anything
// else is a failure the player sees as a toast, and the result stays kept, not uploaded.
//
// The "scores" field is enciphered with the results server's key, a setting
// (kKeySetting) shared with the ranking reply. The key is never logged.

#include <memory>
#include <string>

#include "foundation/NetworkTool.h"

namespace engine {
class Component;
}

namespace tess {

namespace data {
class ResultData;
}

class ResultUpload {
 public:
  static constexpr const char* kKeySetting = "ResultUpload.Key";

  // The key from the settings store, "" when none is set.
  static std::string Key();
  // The form of the result; throws platform::CipherError when key is not a usable AES-256 key.
  static NetworkTool::Form BuildForm(const data::ResultData& result, const std::string& key);
  // Posts the result on owner; the reply arrives on the main thread while owner lives.
  static void Upload(engine::Component& owner, std::shared_ptr<data::ResultData> result);
  // What a reply does with the result; true when the server took it.
  static bool OnReply(data::ResultData& result, const std::string& body);
};

}  // namespace tess

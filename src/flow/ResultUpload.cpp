/*
 * Sends a finished life to the results server and records its acceptance. Upload finds the
 * address, builds the form and posts it; the reply goes to OnReply, which alone sets the result's
 * upload mark. Failures along the way end in the same toast and leave that mark untouched, except
 * that a null result returns silently.
 */
#include "flow/ResultUpload.h"

#include <exception>
#include <string>
#include <utility>

#include "config/LanguageTool.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "flow/GameConfig.h"
#include "foundation/DataCodeTool.h"
#include "foundation/DeviceTool.h"
#include "foundation/JsonText.h"
#include "foundation/SecretTool.h"
#include "life/DataManager.h"
#include "life/ResultData.h"
#include "life/StoryData.h"
#include "services/ChnlControl.h"
#include "ui/UIManager.h"

namespace tess {

namespace {

// A record that cannot be written as JSON becomes an empty string, so its field is still sent.
std::string JsonOf(const Record& record) { return JsonText::Write(record).value_or(""); }

void Failed() { UIManager::Toast(LanguageTool::Get("UploadNote2")); }

}  // namespace

std::string ResultUpload::Key() { return engine::Prefs::Instance().GetString(kKeySetting); }

NetworkTool::Form ResultUpload::BuildForm(const data::ResultData& r, const std::string& key) {
  NetworkTool::Form form;
  const auto add = [&form](const char* name, int value) { form.Add(name, std::to_string(value)); };
  add("plat_id", GameConfig::PlatID);
  // The ident is appended so that lives from one device get separate keys: code "ab" with ident 7
  // gives "ab-7".
  form.Add("user_key", DeviceTool::UniqueCode() + "-" + std::to_string(r.ident));
  form.Add("fname", r.fname);
  form.Add("lname", r.lname);
  add("sex", r.sex);
  add("age", r.age);
  add("born", r.born);
  add("death", r.death);
  add("repute", r.repute);
  add("impact", r.impact);
  add("money", r.money);
  add("sign", r.sign);
  add("post", r.post);
  add("flevel", r.flevel);
  add("spouses", r.spouses);
  add("childs", r.childs);
  add("score", r.score);
  form.Add("remarks", JsonOf(DataCodeTool::Encode(r.remarks)));
  // The scores are encoded like the remarks and then enciphered, so an unusable key makes the
  // whole form fail.
  form.Add("scores", SecretTool::RijndaelEncrypt(JsonOf(DataCodeTool::Encode(r.scores)), key));
  return form;
}

void ResultUpload::Upload(engine::Component& owner, std::shared_ptr<data::ResultData> result) {
  if (!result) return;
  const auto* chnl = ChnlControl::Instance();
  // A channel control that does not exist yet is treated like one without an address.
  const std::string url = chnl != nullptr ? chnl->SaveUrl() : "";
  if (url.empty()) {
    engine::Log::Info("ResultUpload: no save address, the result stays on the device");
    Failed();
    return;
  }
  NetworkTool::Form form;
  try {
    form = BuildForm(*result, Key());
  } catch (const std::exception& error) {
    // The cipher's message names no key.
    engine::Log::Error(std::string("ResultUpload: the scores cannot be enciphered: ") + error.what());
    Failed();
    return;
  }
  // The lambda holds its own shared pointer, which keeps the result alive until the reply has been
  // handled.
  NetworkTool::AsyncPost(owner, url, form, [result](bool ok, const std::string& body) {
    // Only a 200 reply can say the result was taken, whatever another status's body reads.
    if (!ok) {
      engine::Log::Warning("ResultUpload: the server did not take the result");
      Failed();
      return;
    }
    OnReply(*result, body);
  });
}

bool ResultUpload::OnReply(data::ResultData& result, const std::string& body) {
  const auto reply = JsonText::Parse(body);
  // Find is called only on a JSON object; unparsable text, another JSON type or an absent field
  // all leave a null pointer, which the next check turns into a failure.
  const Record* code = reply && reply->IsObject() ? reply->Find("code") : nullptr;
  int value = -1;
  if (code == nullptr || !DataCodeTool::TryParse(code->ToText(), value)) {
    engine::Log::Warning("ResultUpload: the reply has no integer \"code\"");
    Failed();
    return false;
  }
  if (value != 0) {
    Failed();
    return false;
  }
  // The mark is set before the history is flagged as changed and saved, so that the save can
  // include it.
  result.upload = 1;
  auto& story = data::DataManager::Instance().StoryData();
  story.Change();
  story.Save();
  UIManager::Toast(LanguageTool::Get("UploadNote1"));
  return true;
}

}  // namespace tess

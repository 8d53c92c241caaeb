#pragma once
// The user agreement form: its text holds the links "privacy" and "service", opened in the
// system browser; agreeing runs the action the agreement service sets, refusing leaves the app.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "services/HyperLink.h"
#include <tsl/ordered_map.h>

namespace tess {

class AgrtForm : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> AgreeBtn;
  engine::Ref<tess::HyperLink> HyperLink;
  tsl::ordered_map<std::string, std::string> urls;

  void AppendUrl(const std::string& name, const std::string& url) { urls[name] = url; }
  // The only action added by code to the agree button.
  void SetAgree(std::function<void()> action);
  void RefuseClick();
  void OnLinkClick(const std::string& name);

  static void Fields(engine::FieldList<AgrtForm>& f);

 protected:
  void Awake() override;
};

}  // namespace tess

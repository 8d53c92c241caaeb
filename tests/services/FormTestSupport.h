#pragma once
// The framework forms on the real templates: a canvas named "Canvas", a browser that records
// instead of launching, rows from server-shaped JSON, and clicks through the real ray-cast.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "platform/Browser.h"
#include "services/ServForm.h"
#include "services/ServerRows.h"
#include "support/TestEngine.h"
#include "../engine/ui/UiTestSupport.h"

namespace formtest {

class FormTest : public ::testing::Test {
 protected:
  FormTest() {
    platform::Browser::ResetInstance();
    platform::Browser::Instance().SetOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  ~FormTest() override { platform::Browser::ResetInstance(); }

  // The template under "Canvas", placed as the services place it, and laid out.
  engine::GameObject* Open(std::string_view name) {
    engine::GameObject* form = tess::ServForm::Open(name);
    game.StepFrames(2);
    return form;
  }
  template <class Row>
  static std::vector<Row> Rows(std::string_view json_array) {
    std::vector<Row> rows;
    tess::ServerRows::Append(std::string(R"({"data": )") + std::string(json_array) + "}", rows);
    return rows;
  }
  void Click(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    engine::ui::EventSystem::Click(*object);
    game.Step();
  }
  // A click at a point of an object's own local space.
  void ClickLocal(const engine::GameObject& object, engine::Vec2 local) {
    engine::ui::EventSystem::ClickAt(engine::ui::CanvasRenderer::ToScreen(object.transform().TransformPoint(local)));
    game.Step();
  }
  static std::string TextOf(const engine::GameObject* object) {
    const auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : "<no text>";
  }

  TestEngine game;
  engine::GameObject* canvas = uitest::MakeCanvas();
  std::vector<std::string> opened;
};

}  // namespace formtest

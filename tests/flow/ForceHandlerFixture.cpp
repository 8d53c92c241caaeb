/*
 * Gives the force tests direct access to the life in play and drives the story panel by hand. The
 * accessors fetch the master, world or panel anew on each call, so they follow whatever life is
 * loaded, even after a reload. A test sets properties, raises an event, answers the popup and then
 * finishes the story with PressStory.
 */
#include "flow/ForceHandlerFixture.h"

#include "config/ConfManager.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "flow/StageManager.h"
#include "life/MasterData.h"
#include "life/VeskData.h"
#include "life/WorldData.h"

namespace flow_test {

std::shared_ptr<tess::data::ForceData> ForceHandlerFixture::Mine() const { return Vesk().Master().GetForce(); }

std::shared_ptr<tess::data::ForceData> ForceHandlerFixture::Rival() const {
  const auto mine = Mine();
  // Forces are compared by pointer, not by id. The first match in map order wins; null means no
  // other living force exists, so callers assert on the result.
  for (const auto& [id, force] : Vesk().World().forces)
    if (force != mine && !force->Death()) return force;
  return nullptr;
}

void ForceHandlerFixture::SetProp(tess::data::MasterPropType prop, int value) const {
  Vesk().Master().UpdProp(static_cast<int>(prop), value);
}

int ForceHandlerFixture::Prop(tess::data::MasterPropType prop) const { return Vesk().Master().GetProp(prop); }

tess::FlowControl& ForceHandlerFixture::Story() const { return *tess::StageManager::Instance()->FlowControl.Get(); }

std::string ForceHandlerFixture::StoryTitle() const { return Story().TitleText->text(); }

std::string ForceHandlerFixture::StoryButtonText(int i) const {
  const auto* text = Story().ListControl->GetChild(i)->FindChild("Text");
  return text != nullptr ? text->GetComponent<engine::ui::Text>()->text() : "";
}

void ForceHandlerFixture::PressStory(int i) {
  ASSERT_TRUE(game().StepUntil([this] { return Story().PendingLines() == 0; }, 120));
  // Without these frames the child at i may not exist yet when it is fetched and dereferenced.
  game().StepFrames(60);  // the buttons come after the last line
  engine::ui::EventSystem::Click(*Story().ListControl->GetChild(i));
  game().StepFrames(3);
}

void ForceHandlerFixture::Reload() const {
  Vesk().Load(tess::ConfManager::Instance().GetConstInt("DefaultSaveIndex"));
}

}  // namespace flow_test

#pragma once
// The force handlers' popups and story panels: the master's force, a rival to fight, and the
// story panel's buttons pressed as a finger would once its lines are told.

#include <memory>
#include <string>

#include "flow/PopupHandlerFixture.h"
#include "life/ForceData.h"
#include "life/MasterPropType.h"
#include "ui/FlowControl.h"

namespace flow_test {

class ForceHandlerFixture : public PopupHandlerFixture {
 protected:
  std::shared_ptr<tess::data::ForceData> Mine() const;
  // A living force that is not the master's.
  std::shared_ptr<tess::data::ForceData> Rival() const;
  void SetProp(tess::data::MasterPropType prop, int value) const;
  int Prop(tess::data::MasterPropType prop) const;

  tess::FlowControl& Story() const;
  bool StoryShown() const { return Story().IsShow(); }
  std::string StoryTitle() const;
  int StoryButtons() const { return Story().ButtonCount(); }
  std::string StoryButtonText(int i) const;
  void PressStory(int i);
  // The saved life, read back from the settings store.
  void Reload() const;
};

}  // namespace flow_test

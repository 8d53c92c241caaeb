#pragma once
// The military office: its score is the war record.

#include "screens/OfficeControl.h"

namespace tess {

class Office2Control : public OfficeControl {
 public:
  Office2Control() : OfficeControl({data::DirctType::军, "MscoreDesc", data::MasterPropType::Mscore, "Office2Notice"}) {}

  static void Fields(engine::FieldList<Office2Control>& f) { f.Inherit<OfficeControl>(); }
};

}  // namespace tess

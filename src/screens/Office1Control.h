#pragma once
// The civil office: its score is the civil record.

#include "screens/OfficeControl.h"

namespace tess {

class Office1Control : public OfficeControl {
 public:
  Office1Control() : OfficeControl({data::DirctType::政, "CscoreDesc", data::MasterPropType::Cscore, "Office1Notice"}) {}

  static void Fields(engine::FieldList<Office1Control>& f) { f.Inherit<OfficeControl>(); }
};

}  // namespace tess

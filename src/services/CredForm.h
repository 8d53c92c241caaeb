#pragma once
// The credits: one row per contributor, from the maker's server.

#include "engine/FieldList.h"
#include "services/ListForm.h"
#include "services/CredPage.h"
#include "services/CredData.h"

namespace tess {

class CredForm : public ListForm<CredData, CredPage> {
 public:
  static void Fields(engine::FieldList<CredForm>& f) { f.Inherit<ListForm>(); }
};

}  // namespace tess

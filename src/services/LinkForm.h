#pragma once
// The links of the maker: one row per link, from the maker's server.

#include "engine/FieldList.h"
#include "services/ListForm.h"
#include "services/LinkPage.h"
#include "services/LinkData.h"

namespace tess {

class LinkForm : public ListForm<LinkData, LinkPage> {
 public:
  static void Fields(engine::FieldList<LinkForm>& f) { f.Inherit<ListForm>(); }
};

}  // namespace tess

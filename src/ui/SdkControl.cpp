/*
 * Keeps the shared instance pointer and calls CallCmt when the start count is exactly 3 and both
 * services exist.
 */
#include "ui/SdkControl.h"

#include "engine/ComponentRegistry.h"
#include "services/ChnlControl.h"
#include "services/StatControl.h"

namespace tess {

ENGINE_COMPONENT(SdkControl);

SdkControl* SdkControl::_instance = nullptr;

void SdkControl::Fields(engine::FieldList<SdkControl>& f) { f.Add("ChnlAsset", &SdkControl::ChnlAsset); }

void SdkControl::OnDestroy() {
  // A newer instance that has already taken the pointer keeps it.
  if (_instance == this) _instance = nullptr;
}

void SdkControl::CheckCmnt() {
  const StatControl* stat = StatControl::Instance();
  ChnlControl* chnl = ChnlControl::Instance();
  if (stat != nullptr && chnl != nullptr && stat->StartCnt() == 3) chnl->CallCmt();
}

}  // namespace tess

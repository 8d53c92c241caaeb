#pragma once
// "FamilyDeath": a relative's death has come. The player lets it be, or watches an advert that
// puts it off by "AdsIncreaseAge" years.

#include "flow/BasicHandler.h"
#include "services/AdvertCode.h"

namespace tess {

class FamilyDeathHandler : public BasicHandler {
 public:
  using BasicHandler::BasicHandler;

  void OnAdvertClick();
  void OnAdvertBack(AdvertCode type);

 protected:
  void OnInit() override;
  bool OnHandle() override;

 private:
  void OnDeathClick();
  // The relative's death falls in year; the life is saved and the note written.
  void SetDeath(int year, const char* note_key);
};

}  // namespace tess

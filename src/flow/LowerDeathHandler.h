#pragma once
// "LowerDeath": a follower's death has come. The player lets it be, or watches an advert that
// puts it off by "AdsIncreaseAge" years.

#include "config/ConfIndex.h"
#include "flow/BasicHandler.h"
#include "services/AdvertCode.h"

namespace tess {

struct FigureItem;

class LowerDeathHandler : public BasicHandler {
 public:
  using BasicHandler::BasicHandler;

  void OnAdvertClick();
  void OnAdvertBack(AdvertCode type);

 protected:
  void OnInit() override;
  bool OnHandle() override;

 private:
  ConfPtr<FigureItem> Row() const;
  void OnDeathClick();
};

}  // namespace tess

#pragma once
// A rewarded-advert button of a handler's popup. Pressing it sends "AdClick" + n and shows the
// advert when one is ready (else the "AdvertError1" toast); a rewarded ending runs the grant and
// sends "AdShow" + n, any other ending gives the "AdvertError2" toast and grants nothing.

#include "services/AdvertCode.h"

namespace tess {

class AdvertOption {
 public:
  // n names the advert in the statistics; back receives the advert's outcome.
  static void Click(int n, AdCallback back);
  // True for a rewarded outcome; any other gets the "AdvertError2" toast.
  static bool Back(AdvertCode code);
  // After the reward was granted.
  static void Shown(int n);
  // The toast of a display-text key.
  static void Toast(const char* key);
};

}  // namespace tess

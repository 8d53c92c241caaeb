#pragma once
// The account profile: values that outlive every life, each under its own settings key and made
// durable the moment it changes.
//   "exp" experience toward the next guest level   "coin" coins        "level" guest level
//   "first" 0 until the preface was shown, then 1   "color" chosen colour
//   "storys" / "colors": unlocked story and colour ids (JSON arrays of numbers)
//
//   SpaceData& space = ...;          // one per process (DataManager)
//   space.Init();                    // at start-up: loads the sets, or unlocks the free ones
//   space.SetCoin(space.Coin() + 5); // stored at once
//   space.SetExp(space.Exp() + 120);
//   if (space.CalcLevel()) ...       // experience turned into guest levels
//   space.LevelConf()->init_age;     // the guest level's row

#include "life/ErrorCode.h"
#include "storage/CheatInt.h"

#include "config/GuestLevel.h"

#include <tsl/ordered_set.h>

#include <memory>

namespace tess::data {

class SpaceData {
 public:
  using IntSet = tsl::ordered_set<int>;

  SpaceData() = default;
  SpaceData(const SpaceData&) = delete;
  SpaceData& operator=(const SpaceData&) = delete;

  void Init();
  // The guest level's row (never null); std::out_of_range when the level has none.
  std::shared_ptr<const GuestLevel> LevelConf() const;
  // Turns experience into guest levels; true when the level rose.
  bool CalcLevel();
  ErrorCode BuyStory(int story_id);
  void SetColor(int color_id);
  void AddColor(int color_id);

  int Exp() const { return exp.Value(); }
  int Coin() const { return coin.Value(); }
  int Level() const { return level.Value(); }
  int First() const { return first.Value(); }
  int Color() const { return color.Value(); }
  void SetExp(int value) const { exp.SetValue(value); }
  void SetCoin(int value) const { coin.SetValue(value); }
  void SetLevel(int value) const { level.SetValue(value); }
  void SetFirst(int value) const { first.SetValue(value); }
  const IntSet& Storys() const { return storys; }
  const IntSet& Colors() const { return colors; }

 private:
  CheatInt exp{"exp"};
  CheatInt coin{"coin"};
  CheatInt level{"level"};
  CheatInt first{"first"};
  CheatInt color{"color"};
  IntSet storys;
  IntSet colors;
};

}  // namespace tess::data

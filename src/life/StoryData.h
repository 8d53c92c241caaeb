#pragma once
// The history of one story over every life played in it, kept under the settings key
// "story_" + story id as one JSON object:
//   {"limit":N, "result":next ident, "figures":[..], "memorys":[..], "goodss":[..],
//    "results":[ResultData objects, oldest first]}
//
//   StoryData& story = ...;       // one per process (DataManager)
//   story.Init(1);                // load story 1's history (no-op when 1 is already loaded)
//   story.AddFigure(12);          // marks changed
//   story.AddResult(result);      // gives it the next ident, keeps at most `limit` lives
//   story.Save();                 // written and made durable only when changed
//   story.Write();                // written only, for a save that commits it with the life
//
// Switching to another story saves the current one first when it has unsaved changes. A limit of
// 0 or less (no "StoryResultLimit" configured) keeps every finished life.

#include "foundation/Record.h"
#include "life/ResultData.h"

#include <tsl/ordered_set.h>

#include <memory>
#include <string>
#include <vector>

namespace tess::data {

class StoryData {
 public:
  using IntSet = tsl::ordered_set<int>;
  using ResultList = std::vector<std::shared_ptr<ResultData>>;

  StoryData() = default;
  virtual ~StoryData() = default;
  StoryData(const StoryData&) = delete;
  StoryData& operator=(const StoryData&) = delete;

  void Init(int story_id);
  virtual void Init(const Record& record);
  virtual Record Pack() const;

  void AddFigure(int id);
  void AddMemory(int id);
  void AddGoods(int id);
  void AddResult(std::shared_ptr<ResultData> data);
  void Change() { flag = true; }
  void Save();
  // Save without making it durable: the caller's explicit save does (one transaction with the
  // life). True when something was written.
  bool Write();

  const std::string& Key() const { return key; }
  bool Changed() const { return flag; }
  int Story() const { return story; }
  int Limit() const { return limit; }
  int NextResult() const { return result; }
  const IntSet& Figures() const { return figures; }
  const IntSet& Memorys() const { return memorys; }
  const IntSet& Goodss() const { return goodss; }
  const ResultList& Results() const { return results; }

 private:
  std::string key;
  bool flag = true;
  int story = 0;
  int limit = 0;
  int result = 0;
  IntSet figures;
  IntSet memorys;
  IntSet goodss;
  ResultList results;
};

}  // namespace tess::data

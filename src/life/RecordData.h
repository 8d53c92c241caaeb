/*
 * Declares the log of one life: notes in a list that keeps repeats, ids in insertion-ordered sets
 * that do not, and a counter per event.
 */
#pragma once

#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include "storage/StorageData.h"

namespace tess::data {

class VeskData;
class StorageMgr;

// The chronicle of one life; saved section "record".
class RecordData : public StorageData {
 public:
  RecordData(VeskData* main, StorageMgr& store, std::string key);

  // Oldest first, since AddNote appends.
  std::vector<std::string> notes;
  tsl::ordered_set<int> tasks;
  tsl::ordered_set<int> figures;
  tsl::ordered_set<int> goodss;
  tsl::ordered_set<int> rewards;
  tsl::ordered_map<int, int> events;  // random event id -> times it appeared

  void Create();
  void AddNote(const std::string& note);
  void AddTask(int id);
  void AddFigure(int id);
  void AddGoods(int id);
  void AddReward(int id);
  void AddEvent(int id);
  int GetEvent(int id) const;

  // Restores the collections from a saved record, where Create starts them empty.
  void Init(const Record& table) override;
  std::optional<Record> Pack() const override;
};

}  // namespace tess::data

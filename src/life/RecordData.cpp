/*
 * Collects what happens in one life and converts it to a saved record and back. Create empties the
 * collections, the Add methods fill them, and each of these ends with the inherited Change(). Init
 * and Pack have to agree on the six member names, or a collection would not survive saving and
 * loading.
 */
#include "life/RecordData.h"
#include "foundation/DataCodeTool.h"
#include "foundation/DataParseTool.h"

namespace tess::data {

RecordData::RecordData(VeskData* main, StorageMgr& store, std::string key)
    : StorageData(main, store, std::move(key)) {}

void RecordData::Create() {
  notes.clear();
  tasks.clear();
  figures.clear();
  goodss.clear();
  rewards.clear();
  events.clear();
  Change();
}

void RecordData::AddNote(const std::string& note) {
  notes.push_back(note);
  Change();
}

// Adding an id twice keeps one entry at its first position, though Change() still runs.
void RecordData::AddTask(int id) {
  tasks.insert(id);
  Change();
}

void RecordData::AddFigure(int id) {
  figures.insert(id);
  Change();
}

void RecordData::AddGoods(int id) {
  goodss.insert(id);
  Change();
}

void RecordData::AddReward(int id) {
  rewards.insert(id);
  Change();
}

void RecordData::AddEvent(int id) {
  // The first appearance stores 0 + 1 = 1, the second 1 + 1 = 2.
  events[id] = GetEvent(id) + 1;
  Change();
}

// Looks up with find, so asking about an unseen event adds no entry.
int RecordData::GetEvent(int id) const {
  auto it = events.find(id);
  return it == events.end() ? 0 : it->second;
}

void RecordData::Init(const Record& table) {
  DataParseTool::Parse(table, "notes", notes);
  DataParseTool::Parse(table, "tasks", tasks);
  DataParseTool::Parse(table, "figures", figures);
  DataParseTool::Parse(table, "goodss", goodss);
  DataParseTool::Parse(table, "rewards", rewards);
  DataParseTool::Parse(table, "events", events);
}

std::optional<Record> RecordData::Pack() const {
  Record t = Record::NewObject(6);
  t.AddNew("notes", DataCodeTool::Encode(notes));
  t.AddNew("tasks", DataCodeTool::Encode(tasks));
  t.AddNew("figures", DataCodeTool::Encode(figures));
  t.AddNew("goodss", DataCodeTool::Encode(goodss));
  t.AddNew("rewards", DataCodeTool::Encode(rewards));
  t.AddNew("events", DataCodeTool::Encode(events));
  return t;
}

}  // namespace tess::data

/*
 * Loads, extends and saves the history of one story at a time. Init selects the story and reads
 * its JSON text, the Add methods change the collections and set the flag, and Write turns the
 * whole history back into text when the flag is set. Save adds the step that makes the written
 * text durable.
 */
#include "life/StoryData.h"

#include "config/ConfManager.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "foundation/DataCodeTool.h"
#include "foundation/DataParseTool.h"
#include "foundation/JsonText.h"
#include "storage/StorageTool.h"

#include <exception>
#include <utility>

namespace tess::data {

namespace {

int ConfiguredLimit() { return ConfManager::Instance().GetConstInt("StoryResultLimit"); }

}  // namespace

// The key and story are set before loading, so a story whose text could not be read still counts
// as loaded, and a second Init with the same id returns at once.
void StoryData::Init(int story_id) {
  if (story_id == story) return;
  // The history of the story we leave would otherwise be lost with its unsaved lives.
  if (flag && !key.empty()) Save();
  key = "story_" + std::to_string(story_id);
  story = story_id;
  // Emptied before the load, because a story without stored text returns early and would otherwise
  // show the previous story's entries.
  figures.clear();
  memorys.clear();
  goodss.clear();
  results.clear();
  limit = ConfiguredLimit();
  try {
    const std::string text = StorageTool::LoadString(key);
    if (text.empty()) return;
    const std::optional<Record> table = JsonText::Parse(text);
    if (!table || !table->IsObject()) {
      engine::Log::Error("StoryData Init Error");
      engine::Log::Error("stored \"" + key + "\" is not a JSON object; the history starts empty");
      return;
    }
    Init(*table);
    flag = false;
  } catch (const std::exception& error) {
    engine::Log::Error("StoryData Init Error");
    StorageTool::LogFailure(error);
  }
}

void StoryData::Init(const Record& record) {
  DataParseTool::Parse(record, "figures", figures);
  DataParseTool::Parse(record, "memorys", memorys);
  DataParseTool::Parse(record, "goodss", goodss);
  DataParseTool::Parse(record, "limit", limit, 0);
  DataParseTool::Parse(record, "result", result, 0);
  StorageTool::Decode(record, "results", MakeInstance<ResultData>(), results);
  // A stored nonzero limit wins over the configured one: a history saved with 20 keeps 20 even if
  // StoryResultLimit is now 30.
  if (limit == 0) limit = ConfiguredLimit();
}

Record StoryData::Pack() const {
  Record table = Record::NewObject(6);
  table.AddNew("limit", Record(limit));
  table.AddNew("result", Record(result));
  table.AddNew("figures", DataCodeTool::Encode(&figures));
  table.AddNew("memorys", DataCodeTool::Encode(&memorys));
  table.AddNew("goodss", DataCodeTool::Encode(&goodss));
  table.AddNew("results", StorageTool::Encode(results));
  return table;
}

void StoryData::AddFigure(int id) {
  figures.insert(id);
  Change();
}

void StoryData::AddMemory(int id) {
  memorys.insert(id);
  Change();
}

void StoryData::AddGoods(int id) {
  goodss.insert(id);
  Change();
}

// Writes the ident into the caller's object, which the history then shares. If result is 4, this
// life gets ident 4 and the next one 5, so dropping old lives does not free their numbers. Null is
// ignored.
void StoryData::AddResult(std::shared_ptr<ResultData> data) {
  if (!data) return;
  data->ident = result;
  result += 1;
  results.push_back(std::move(data));
  if (limit > 0) {
    // With a limit of 3 and 3 lives stored, the new one makes 4 and the oldest at the front is
    // dropped.
    if (static_cast<int>(results.size()) > limit) results.erase(results.begin());
  } else {
    // Dropping every life as soon as it is added would leave the history empty for good.
    engine::Log::Error("story " + std::to_string(story) +
                       ": no result limit configured (StoryResultLimit); keeping every life");
  }
  Change();
}

bool StoryData::Write() {
  if (!flag || key.empty()) return false;
  std::optional<std::string> text = JsonText::Write(Pack());
  if (!text) {
    engine::Log::Error("story history \"" + key + "\" cannot be written as JSON; not saved");
    return false;
  }
  StorageTool::Settings().TakeString(key, std::move(*text));
  // Cleared only after the text is handed to the settings, so a history that could not be written
  // stays marked and the next call tries again.
  flag = false;
  return true;
}

// Commits only when Write had something to write. After a separate Write the flag is already clear
// and this does nothing, so that caller has to save the settings itself.
void StoryData::Save() {
  if (Write()) StorageTool::Settings().Save();
}

}  // namespace tess::data

/*
 * Converts a finished life to and from its stored record and answers two small questions about it,
 * its display name and its points per kind. Init and Pack mirror each other member by member, so a
 * renamed member has to change in both or old values fall back to their defaults.
 */
#include "life/ResultData.h"

#include "config/LanguageTool.h"
#include "foundation/DataCodeTool.h"
#include "foundation/DataParseTool.h"

namespace tess::data {

void ResultData::Init(const Record& record) {
  DataParseTool::Parse(record, "ident", ident, 0);
  DataParseTool::Parse(record, "fname", fname, std::string());
  DataParseTool::Parse(record, "lname", lname, std::string());
  DataParseTool::Parse(record, "sex", sex, 0);
  DataParseTool::Parse(record, "age", age, 0);
  DataParseTool::Parse(record, "born", born, 0);
  DataParseTool::Parse(record, "death", death, 0);
  DataParseTool::Parse(record, "repute", repute, 0);
  DataParseTool::Parse(record, "impact", impact, 0);
  DataParseTool::Parse(record, "money", money, 0);
  DataParseTool::Parse(record, "sign", sign, 0);
  DataParseTool::Parse(record, "post", post, 0);
  DataParseTool::Parse(record, "flevel", flevel, 0);
  DataParseTool::Parse(record, "spouses", spouses, 0);
  DataParseTool::Parse(record, "childs", childs, 0);
  DataParseTool::Parse(record, "score", score, 0);
  DataParseTool::Parse(record, "upload", upload, 0);
  DataParseTool::Parse(record, "remarks", remarks);
  DataParseTool::Parse(record, "scores", scores);
}

Record ResultData::Pack() const {
  // 19 matches the number of members added below. A new stored field needs its own AddNew, a
  // matching Parse in Init and a new count here.
  Record table = Record::NewObject(19);
  table.AddNew("ident", Record(ident));
  table.AddNew("fname", Record(fname));
  table.AddNew("lname", Record(lname));
  table.AddNew("sex", Record(sex));
  table.AddNew("age", Record(age));
  table.AddNew("born", Record(born));
  table.AddNew("death", Record(death));
  table.AddNew("repute", Record(repute));
  table.AddNew("impact", Record(impact));
  table.AddNew("money", Record(money));
  table.AddNew("sign", Record(sign));
  table.AddNew("post", Record(post));
  table.AddNew("flevel", Record(flevel));
  table.AddNew("spouses", Record(spouses));
  table.AddNew("childs", Record(childs));
  table.AddNew("score", Record(score));
  table.AddNew("upload", Record(upload));
  table.AddNew("remarks", DataCodeTool::Encode(&remarks));
  table.AddNew("scores", DataCodeTool::Encode(&scores));
  return table;
}

// Both parts go through LanguageTool at each call, so the record stores lookup keys and the joined
// text is never saved.
std::string ResultData::Name() const { return LanguageTool::Get(fname) + LanguageTool::Get(lname); }

// find leaves scores untouched: with only kind 1 stored at 50, kind 1 gives 50 and kind 2 gives 0
// without gaining an entry.
int ResultData::GetScore(int kind) const {
  const auto found = scores.find(kind);
  return found == scores.end() ? 0 : found->second;
}

}  // namespace tess::data

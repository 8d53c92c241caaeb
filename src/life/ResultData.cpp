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
  Record table = Record::NewObject();
  table.Set("ident", Record(ident));
  table.Set("fname", Record(fname));
  table.Set("lname", Record(lname));
  table.Set("sex", Record(sex));
  table.Set("age", Record(age));
  table.Set("born", Record(born));
  table.Set("death", Record(death));
  table.Set("repute", Record(repute));
  table.Set("impact", Record(impact));
  table.Set("money", Record(money));
  table.Set("sign", Record(sign));
  table.Set("post", Record(post));
  table.Set("flevel", Record(flevel));
  table.Set("spouses", Record(spouses));
  table.Set("childs", Record(childs));
  table.Set("score", Record(score));
  table.Set("upload", Record(upload));
  table.Set("remarks", DataCodeTool::Encode(&remarks));
  table.Set("scores", DataCodeTool::Encode(&scores));
  return table;
}

std::string ResultData::Name() const { return LanguageTool::Get(fname) + LanguageTool::Get(lname); }

int ResultData::GetScore(int kind) const {
  const auto found = scores.find(kind);
  return found == scores.end() ? 0 : found->second;
}

}  // namespace tess::data

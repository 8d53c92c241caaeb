#include "life/DescribeTool.h"

namespace tess::data {

// The unit forms and the key names come with the description texts; until then numbers are
// shown in plain digits and gains and limits have no text.
std::string DescribeTool::ValueAddUnit(int64_t value) { return std::to_string(value); }

std::string DescribeTool::GetGainDesc(int /*key*/, int /*value*/) { return ""; }

std::string DescribeTool::GetGainDesc(const tsl::ordered_map<int, int>& /*gain*/) { return ""; }

std::string DescribeTool::GetLmtDesc(const std::vector<std::string>& /*lmts*/) { return ""; }

}  // namespace tess::data

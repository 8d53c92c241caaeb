#include "life/AccountConf.h"

namespace tess::data {

// Until the configuration store is merged these read as an empty configuration.
std::vector<AccountConf::StoryRow> AccountConf::Stories() { return {}; }
std::optional<AccountConf::StoryRow> AccountConf::Story(int) { return std::nullopt; }
std::vector<AccountConf::ColorRow> AccountConf::Colors() { return {}; }
bool AccountConf::HasColor(int) { return false; }
std::shared_ptr<const GuestLevel> AccountConf::Level(int) { return nullptr; }
std::optional<int> AccountConf::UpExp(int) { return std::nullopt; }
int AccountConf::ResultLimit() { return 0; }
std::string AccountConf::Text(const std::string& key) { return key; }

}  // namespace tess::data

#pragma once
// The channel switches and addresses the maker's server delivers; all off until it answers.

#include <string>
#include <utility>

namespace tess {

class CtrlData {
 public:
  bool CanAds() const { return can_ads_; }
  bool CanShr() const { return can_shr_; }
  const std::string& SaveUrl() const { return save_url_; }
  const std::string& RankUrl() const { return rank_url_; }
  bool CanSave() const { return !save_url_.empty(); }
  bool CanRank() const { return !rank_url_.empty(); }

  void Set(bool can_ads, bool can_shr, std::string save_url, std::string rank_url) {
    can_ads_ = can_ads;
    can_shr_ = can_shr;
    save_url_ = std::move(save_url);
    rank_url_ = std::move(rank_url);
  }

 private:
  bool can_ads_ = false;
  bool can_shr_ = false;
  std::string save_url_;
  std::string rank_url_;
};

}  // namespace tess

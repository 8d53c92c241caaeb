#pragma once
// The version answer of the maker's server against the app's own version. Versions compare by
// their first three dot-separated parts as decimal ints; a version with fewer parts, or with a
// part that is no int, never asks for an update.

#include <optional>
#include <string>

#include "foundation/Record.h"

namespace tess {

class UpdData {
 public:
  UpdData(std::string ver_min, std::string ver_max, std::string upd_url, std::string ver_now);
  // From one answer object; nullopt when a member is missing.
  static std::optional<UpdData> Parse(const Record& row, const std::string& ver_now);

  bool CanUpd() const { return !upd_url_.empty(); }
  const std::string& VerNew() const { return ver_max_; }
  const std::string& VerMin() const { return ver_min_; }
  const std::string& VerNow() const { return ver_now_; }
  const std::string& UpdUrl() const { return upd_url_; }
  bool NeedUpd() const { return CanUpd() && Newer(ver_max_, ver_now_); }
  bool ForceUpd() const { return CanUpd() && Newer(ver_min_, ver_now_); }

  // True when target is above current by the three-part compare.
  static bool Newer(const std::string& target, const std::string& current);

 private:
  std::string ver_min_;
  std::string ver_max_;
  std::string ver_now_;
  std::string upd_url_;
};

}  // namespace tess

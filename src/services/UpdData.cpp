/*
 * Decides whether an update is offered or forced by comparing version texts part by part. Parse
 * takes the limits and the address from an answer row, and Newer does the comparison behind
 * NeedUpd and ForceUpd.
 */
#include "services/UpdData.h"

#include <array>
#include <charconv>
#include <string_view>
#include <utility>
#include <vector>

#include "services/ServerAnswer.h"

namespace tess {

namespace {

// The first three parts as ints; nullopt when there are fewer or one is no int.
std::optional<std::array<long long, 3>> Parts(const std::string& version) {
  // "1.20.3" splits into 1, 20 and 3. Empty pieces are kept, so "1..3" has three pieces and is
  // refused below for the empty one.
  std::vector<std::string_view> pieces;
  std::string_view rest = version;
  for (;;) {
    const auto dot = rest.find('.');
    pieces.push_back(rest.substr(0, dot));
    if (dot == std::string_view::npos) break;
    rest.remove_prefix(dot + 1);
  }
  if (pieces.size() < 3) return std::nullopt;
  std::array<long long, 3> parts{};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto piece = pieces[i];
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), parts[i]);
    // from_chars stops at the first character that is no digit, so "3b" would pass as 3 without
    // the end test. A number too large for long long is refused through error.
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
  }
  return parts;
}

}  // namespace

UpdData::UpdData(std::string ver_min, std::string ver_max, std::string upd_url, std::string ver_now)
    : ver_min_(std::move(ver_min)), ver_max_(std::move(ver_max)), ver_now_(std::move(ver_now)),
      upd_url_(std::move(upd_url)) {}

std::optional<UpdData> UpdData::Parse(const Record& row, const std::string& ver_now) {
  auto min = ServerAnswer::Text(row, "min_ver");
  auto max = ServerAnswer::Text(row, "max_ver");
  auto url = ServerAnswer::Text(row, "upd_url");
  if (!min || !max || !url) return std::nullopt;
  return UpdData(std::move(*min), std::move(*max), std::move(*url), ver_now);
}

bool UpdData::Newer(const std::string& target, const std::string& current) {
  const auto a = Parts(target);
  const auto b = Parts(current);
  if (!a || !b) return false;
  // Compared as numbers, 1.10.0 is above 1.9.5; as text it would be below.
  return *a > *b;  // lexicographic over the three parts
}

}  // namespace tess

/*
 * Loads a list of banned words and answers whether a text contains one of them. AsyncLoad picks
 * the saved file, or else the packaged one; ParseText adds its words and decides whether Download
 * must follow. A downloaded reply goes to ParseReply, which adds its words and rewrites the file.
 * Both parsers feed AddList, which only inserts, so earlier words stay beside new ones. Configure
 * must come before either parser, since the key and the age limit are set there.
 */
#include "ui/WordManager.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ThrowTrace.h"
#include "foundation/NetworkTool.h"
#include "foundation/SecretTool.h"
#include "foundation/StorageTool.h"
#include "platform/Base64.h"

namespace tess {

namespace {

std::unique_ptr<WordManager>& Slot() {
  static std::unique_ptr<WordManager> instance;
  return instance;
}

// The reply is searched as plain text: in {"word":"QUJD"} the list is what lies between the two
// markers, QUJD.
constexpr std::string_view kStartMarker = "word\":\"";
constexpr std::string_view kEndMarker = "\"}";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// "yyyy-mm-dd" of the local calendar; the file's date is read back the same way.
std::optional<std::chrono::sys_days> ParseDate(std::string_view text) {
  int y = 0, m = 0, d = 0;
  char tail = 0;
  // The trailing %c detects leftovers: a bare date fills three fields and passes, one with another
  // character behind it fills four and is refused.
  if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(m)),
                                         std::chrono::day(static_cast<unsigned>(d))};
  // Refuses days the calendar lacks, such as 30 February, which sscanf accepts.
  if (!date.ok()) return std::nullopt;
  return std::chrono::sys_days(date);
}

double DaysSince(std::chrono::sys_days date) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const auto today = std::chrono::sys_days(std::chrono::year_month_day{
      std::chrono::year(local.tm_year + 1900), std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
      std::chrono::day(static_cast<unsigned>(local.tm_mday))});
  // The file keeps a day without a time, so age runs from that day's midnight: written two days
  // ago and read at 18:00 gives 2.75.
  const double fraction = (local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec) / 86400.0;
  return static_cast<double>((today - date).count()) + fraction;
}

void LogFailure(std::string_view what, const std::exception& e) {
  engine::Log::Error(std::string(what) + ": " + e.what() + "\n" + engine::ThrowTrace::Last());
}

}  // namespace

WordManager& WordManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new WordManager());
  return *slot;
}

void WordManager::ResetForTests() { Slot().reset(); }

WordManager::WordManager() : _file_path(StorageTool::DefaultPath() + "Word.txt") {}

std::string WordManager::Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

bool WordManager::CheckWord(std::string_view info, std::string& word) const {
  for (const auto& banned : _word_set) {
    if (info.find(banned) != std::string_view::npos) {
      word = banned;
      return true;
    }
  }
  word.clear();
  return false;
}

void WordManager::AddList(std::string_view base64) {
  const std::string list = platform::Base64::Decode(base64);
  std::size_t from = 0;
  while (from <= list.size()) {
    const std::size_t bar = list.find('|', from);
    const std::size_t to = bar == std::string::npos ? list.size() : bar;
    // Empty pieces are dropped, because an empty string is found in every text and CheckWord would
    // then match anything. "a||b" adds "a" and "b".
    if (to > from) _word_set.insert(list.substr(from, to - from));
    if (bar == std::string::npos) break;
    from = bar + 1;
  }
}

bool WordManager::ParseText(std::string_view text) {
  try {
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos || text.find(' ', space + 1) != std::string_view::npos) return true;
    const auto date = ParseDate(text.substr(0, space));
    if (!date) return true;
    // The words go in before the age is checked, so an outdated list still serves if the download
    // fails.
    AddList(SecretTool::RijndaelDecrypt(text.substr(space + 1), _save_key));
    return DaysSince(*date) >= _upd_day;
  } catch (const std::exception& e) {
    LogFailure("the banned-word file cannot be read", e);
    return true;
  }
}

bool WordManager::ParseReply(std::string_view reply) {
  const std::size_t start = reply.find(kStartMarker);
  const std::size_t end = reply.find(kEndMarker);
  // The last test keeps the unsigned length below from wrapping when the first end marker stands
  // before the list.
  if (start == std::string_view::npos || end == std::string_view::npos || end < start + kStartMarker.size()) {
    engine::Log::Warning("the banned-word reply holds no list");
    return false;
  }
  std::string list(reply.substr(start + kStartMarker.size(), end - start - kStartMarker.size()));
  // JSON may write "/" as "\/"; the backslash has to go because it is no Base64 character.
  for (std::size_t at = list.find("\\/"); at != std::string::npos; at = list.find("\\/", at + 1)) list.replace(at, 2, "/");
  try {
    AddList(list);
    // The Base64 text itself is enciphered, so ParseText can hand the decrypted result straight to
    // AddList. The file is opened, and so emptied, only after this succeeds; an exception before
    // that leaves the old one in place.
    const std::string cipher = SecretTool::RijndaelEncrypt(list, _save_key);
    std::ofstream out(_file_path, std::ios::binary | std::ios::trunc);
    out << Today() << ' ' << cipher;
    return true;
  } catch (const std::exception& e) {
    LogFailure("the banned-word reply cannot be read", e);
    return false;
  }
}

void WordManager::Configure(int day, std::string url, std::string key) {
  _upd_day = day;
  _upd_url = std::move(url);
  _save_key = std::move(key);
}

void WordManager::AsyncLoad(engine::Component& owner, std::string url, int day, std::string key, EndCall end) {
  Configure(day, std::move(url), std::move(key));
  _end_call = std::move(end);
  std::error_code error;
  std::string text;
  if (std::filesystem::exists(_file_path, error)) {
    text = ReadFile(_file_path);
  } else if (const auto packaged = engine::Resources::FindFile("word", {".txt"})) {
    text = ReadFile(packaged->string());
  } else {
    Download(owner);
    return;
  }
  if (ParseText(text)) {
    Download(owner);
  } else {
    End();
  }
}

void WordManager::Download(engine::Component& owner) {
  // End runs after a failed request or an unusable reply too, so the caller is not left waiting.
  NetworkTool::AsyncGet(owner, _upd_url, [this](bool ok, const std::string& reply) {
    if (ok) ParseReply(reply);
    End();
  });
}

void WordManager::End() {
  // The callback is taken out before it is called, so it can start another load without having its
  // new end cleared here.
  EndCall call = std::move(_end_call);
  _end_call = nullptr;
  if (call) call();
}

}  // namespace tess

/*
 * Finds blocked words in a text by substring search over two lists. Init fills both from packaged
 * resources and then asks the server, whose answer goes through Parse and replaces the first list
 * as a whole. CheckWord uses the lists as they stand, so it works before the answer arrives.
 */
#include "services/QenPbzHandler.h"

#include <exception>
#include <string_view>

#include "engine/Resources.h"
#include "platform/Base64.h"
#include "services/HandlerRegistry.h"
#include "services/LogTool.h"

namespace tess {

SDK_HANDLER(QenPbzHandler);

namespace {

// Passes on the pieces between separators and drops empty ones: a||b split at | gives a and b. At
// line breaks a trailing carriage return is cut off too.
template <class Add>
void Split(std::string_view text, char separator, Add add) {
  while (!text.empty()) {
    const auto end = text.find(separator);
    std::string_view piece = text.substr(0, end);
    if (!piece.empty() && piece.back() == '\r' && separator == '\n') piece.remove_suffix(1);
    if (!piece.empty()) add(std::string(piece));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

// JSON may write a slash with a backslash before it, which is not Base64, so that backslash is
// dropped: a\/b becomes a/b.
std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '/') continue;
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace

void QenPbzHandler::Init(const Record& args) {
  extra_datas_.clear();
  const auto url = RequireArg(args, "url");
  if (!url) return;
  url_ = *url;
  // The packaged list has the same shape as the server's answer, so the same Parse reads it.
  if (engine::Resources::Exists("words")) Parse(engine::Resources::LoadText("words"));
  if (engine::Resources::Exists("extra")) {
    Split(engine::Resources::LoadText("extra"), '\n', [this](std::string word) { extra_datas_.insert(std::move(word)); });
  }
  Get(url_);
}

void QenPbzHandler::Parse(const std::string& data) {
  // The answer is read by its text, not as JSON: {"data":"<Base64 of the words joined by |>"}.
  static constexpr std::string_view kOpen = "data\":\"";
  const auto a = data.find(kOpen);
  // In {"data":"YQ=="} a is 2 and b is 13; less the 7 characters of kOpen, that leaves the 4 of
  // YQ==.
  const auto b = data.find("\"}");
  // An answer of another shape keeps the words there are.
  if (a == std::string::npos || b == std::string::npos || a >= b) return;
  try {
    const std::string text = platform::Base64::Decode(Unescape(std::string_view(data).substr(a + kOpen.size(), b - a - kOpen.size())));
    tsl::ordered_set<std::string> words;
    Split(text, '|', [&words](std::string word) { words.insert(std::move(word)); });
    // Assigned only once the new set is complete, so an exception on the way keeps the old words.
    exist_datas_ = std::move(words);
  } catch (const std::exception& error) {
    LogTool::Error("QenPbzHandler Parse", error);
  }
}

// Case matters, and an entry also matches inside a longer word. Split lets no empty entry into the
// lists; one would match every text.
bool QenPbzHandler::CheckWord(const std::string& info, std::string& word) {
  word.clear();
  for (const auto* list : {&exist_datas_, &extra_datas_}) {
    for (const std::string& entry : *list) {
      if (info.find(entry) != std::string::npos) {
        word = entry;
        return true;
      }
    }
  }
  return false;
}

}  // namespace tess

#pragma once
// The banned words of player-entered names. The list is kept enciphered in "Word.txt" in the
// writable folder (or the packaged "word" resource) as "<date> <cipher>", the cipher being
// RijndaelEncrypt of the Base64 of the words joined by "|", and downloaded again when older
// than a number of days. The set only grows.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <tsl/ordered_set.h>

namespace engine {
class Component;
}

namespace tess {

class WordManager {
 public:
  using EndCall = std::function<void()>;

  static WordManager& Instance();
  static void ResetForTests();

  // True with word = the first banned word (in list order) found in info.
  bool CheckWord(std::string_view info, std::string& word) const;
  // Reads the kept list and downloads a new one when it is missing, unreadable or old; end runs
  // once the load is over.
  void AsyncLoad(engine::Component& owner, std::string url, int day, std::string key, EndCall end);

  // What AsyncLoad keeps: the age in days that asks for a download, the address, the key.
  void Configure(int day, std::string url, std::string key);
  // True when the file text asks for a download (its words, if readable, are added first).
  bool ParseText(std::string_view text);
  // Adds the words of a download reply and keeps them in the file; false when it has none.
  bool ParseReply(std::string_view reply);
  // "|"-joined words as Base64 of their UTF-8 bytes.
  void AddList(std::string_view base64);

  const tsl::ordered_set<std::string>& Words() const { return _word_set; }
  const std::string& FilePath() const { return _file_path; }
  static std::string Today();

 private:
  WordManager();
  void Download(engine::Component& owner);
  void End();

  EndCall _end_call;
  int _upd_day = 0;
  std::string _upd_url;
  std::string _save_key;
  std::string _file_path;
  tsl::ordered_set<std::string> _word_set;
};

}  // namespace tess

#pragma once
// The key-value settings store. Values live in memory; Save writes every change since the last
// Save in one SQLite transaction (WAL, synchronous=NORMAL) to "prefs.db" in the writable folder,
// so a kill at any moment keeps every completed Save whole. A database that cannot be read is
// moved aside ("prefs.db.corrupt-<time>") with a log line and a new one starts. A key holds one
// kind of value; reading it as another kind gives the default. The engine saves at shutdown too.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

namespace engine {

class Prefs {
 public:
  // Opens (or creates) the database file now.
  explicit Prefs(std::filesystem::path file);
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  // The store of the writable folder, opened on first use.
  static Prefs& Instance();
  // Drops the instance without saving; the next Instance() opens the current folder's file.
  static void ResetInstance();
  // Saves the instance when one is open (the engine does this at shutdown).
  static void SaveIfOpen();

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  // SetString taking over the text, for large values the caller is done with.
  void TakeString(std::string_view key, std::string&& value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Commits the changes since the last Save; false (with a log line) when the database refused,
  // in which case the changes stay pending for the next Save.
  bool Save();

  // SQLite's integrity check of the file (tests).
  bool IntegrityOk();
  const std::filesystem::path& file() const { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;
  struct Db;

  void Open();
  void Load();
  void MoveAside(std::string_view reason);
  void Touch(std::string_view key);

  std::filesystem::path file_;
  std::unique_ptr<Db> db_;
  tsl::ordered_map<std::string, Value> values_;
  tsl::ordered_set<std::string> changed_;
  bool clearAll_ = false;
};

}  // namespace engine

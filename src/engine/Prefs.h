#pragma once
// The key-value settings store. Values live in memory; Save writes every change since the last
// Save in one SQLite transaction (WAL, synchronous=NORMAL) to "prefs.db" in the writable folder,
// so a kill at any moment keeps every completed Save whole. The engine saves at shutdown too.
//
// A save is never thrown away by an ordinary mishap:
//   - only a file that is really damaged (not a database, malformed, failing the integrity check,
//     a "prefs" table we cannot use) is moved aside, to a fresh "prefs.db.corrupt-<time>[-n]"
//     that never replaces an existing file, and a new store starts;
//   - a store locked by another process (after the busy wait), or one that cannot be written
//     (full disk, I/O error, read-only folder), is read as it is and saving is switched off:
//     Saving() is false and SavingProblem() says why, for the game to tell the player.
// A key holds one kind of value; reading it as another kind gives the default. A stored value
// that does not fit its kind (an int out of 32-bit range, text under an int) is logged with its
// key and what was found, held as text, and stays untouched in the file.

#include <chrono>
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
  explicit Prefs(std::filesystem::path file,
                 std::chrono::milliseconds busy_wait = std::chrono::milliseconds(2000));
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
  // Whether the key holds an int (HasKey with another kind means a wrong-kind value).
  bool HoldsInt(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Commits the changes since the last Save; false (with a log line) when the database refused
  // or saving is off, in which case the changes stay pending for the next Save.
  bool Save();
  // False when the store was found locked or unwritable at open: nothing is written this run.
  bool Saving() const { return problem_.empty(); }
  // Why saving is off ("" while saving).
  const std::string& SavingProblem() const { return problem_; }

  // SQLite's integrity check of the file (tests).
  bool IntegrityOk();
  const std::filesystem::path& file() const { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;
  struct Db;

  enum class Fault { None, Corrupt, Locked, Unwritable };
  struct Opened;

  void Open();
  enum class Mode { ReadWrite, ReadOnly, Immutable };
  Opened Connect(Mode mode) const;
  void OpenReadOnly(bool wait_for_lock);
  void Load(Db& db);
  bool MoveAside(std::string_view reason);
  // Saving off for `problem`, logged with `why`; reads what the file holds.
  void ReadOnly(const std::string& why, std::string problem, bool wait_for_lock);
  void Touch(std::string_view key);

  std::filesystem::path file_;
  std::chrono::milliseconds busy_wait_;
  std::unique_ptr<Db> db_;
  std::string problem_;
  bool warned_ = false;
  tsl::ordered_map<std::string, Value> values_;
  tsl::ordered_set<std::string> changed_;
  bool clearAll_ = false;
};

}  // namespace engine

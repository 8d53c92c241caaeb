/*
 * Holds the settings in an in-memory map and copies changes to an SQLite file on request. Open
 * asks Connect for a checked connection and decides from the fault it reports whether to use the
 * file, set it aside or just read it; Load then fills the map. Setters and deletes touch the map
 * and note the key in changed_, and Save writes those keys in one transaction. db_ is set only
 * after a full read-write open, so an empty db_ is how Save knows that it must refuse.
 */
#include "engine/Prefs.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <system_error>

#include "engine/DataFolder.h"
#include "engine/Log.h"

namespace engine {

namespace {

// These numbers are stored in the kind column, so renumbering them would make existing files load
// as the wrong kinds.
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

// IMMEDIATE takes the write lock at the start, so a competing writer is met at BEGIN and not
// halfway through the changes.
constexpr const char* kBegin = "BEGIN IMMEDIATE";
constexpr const char* kCommit = "COMMIT";
constexpr const char* kSelect = "SELECT key, kind, value FROM prefs ORDER BY rowid";

// The pointer stays empty until Instance fills it, which lets SaveIfOpen ask whether a store
// exists without opening one.
std::unique_ptr<Prefs>& Holder() {
  static std::unique_ptr<Prefs> prefs;
  return prefs;
}

// Sole owner of a prepared statement: a copy would finalize it twice. Finalizing null does
// nothing, so an unprepared one may be destroyed too.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(stmt); }
};

}  // namespace

// One open connection with the statements Save uses.
struct Prefs::Db {
  sqlite3* handle = nullptr;
  Statement select;
  Statement upsert;
  Statement remove;
  Statement begin;
  Statement commit;

  Db() = default;
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;
  // Member destructors run after this body, so the statements are finalized here, ahead of the
  // connection. Each pointer is nulled because ~Statement will finalize it again.
  ~Db() {
    sqlite3_finalize(select.stmt);
    select.stmt = nullptr;
    sqlite3_finalize(upsert.stmt);
    upsert.stmt = nullptr;
    sqlite3_finalize(remove.stmt);
    remove.stmt = nullptr;
    sqlite3_finalize(begin.stmt);
    begin.stmt = nullptr;
    sqlite3_finalize(commit.stmt);
    commit.stmt = nullptr;
    // Connect can drop a Db while its integrity check statement is still alive; close_v2 allows
    // that and puts off the real close until the statement is finalized.
    sqlite3_close_v2(handle);
  }

  bool Exec(const char* sql) const { return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
  // For statements that return no rows. The result is taken from the step, before the reset that
  // makes the statement ready for its next run.
  bool Run(const Statement& statement) const {
    const int rc = sqlite3_step(statement.stmt);
    sqlite3_reset(statement.stmt);
    return rc == SQLITE_DONE;
  }
  std::string Error() const { return handle != nullptr ? sqlite3_errmsg(handle) : "cannot open"; }
};

// The outcome of one attempt to open the file.
struct Prefs::Opened {
  // Set exactly when fault is None; a failed attempt has already closed its connection.
  std::unique_ptr<Db> db;
  Fault fault = Fault::None;
  std::string reason;
};

namespace {

// What an SQLite failure says about the file: only damage is a reason to set it aside.
int Primary(int rc) { return rc & 0xff; }

// Extended result codes carry the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff
// is 11, SQLITE_CORRUPT, so variants count as damage too.
bool Damaged(int rc) { return Primary(rc) == SQLITE_NOTADB || Primary(rc) == SQLITE_CORRUPT; }

bool Busy(int rc) { return Primary(rc) == SQLITE_BUSY || Primary(rc) == SQLITE_LOCKED; }

// A file URI of the path, with every character SQLite's URI reader treats specially escaped.
std::string FileUri(const std::filesystem::path& file) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string uri = "file:";
  for (const unsigned char c : file.string()) {
    // An unescaped ? would start the query part, # a fragment and % an escape. '#' (0x23) becomes
    // "%23". The unsigned char keeps bytes from 0x80 up positive, so c >> 4 stays a valid index
    // into kHex.
    if (c == '?' || c == '#' || c == '%' || c < 0x20 || c >= 0x7f) {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xf];
    } else {
      uri += static_cast<char>(c);
    }
  }
  // immutable=1 makes SQLite read without taking locks, which is why this mode works on a locked
  // file or in a read-only folder.
  return uri + "?immutable=1";
}

const char* TypeName(int type) {
  switch (type) {
    case SQLITE_INTEGER: return "an integer";
    case SQLITE_FLOAT: return "a real number";
    case SQLITE_TEXT: return "text";
    case SQLITE_BLOB: return "a blob";
    default: return "null";
  }
}

// "text \"abc\"": what a stored value is, short enough for a log line.
std::string Found(sqlite3_stmt* row, int column) {
  // The type must be read before the text: once sqlite3_column_text has converted a value, the
  // type SQLite reports for it is undefined.
  const int type = sqlite3_column_type(row, column);
  std::string found = TypeName(type);
  if (type == SQLITE_NULL) return found;
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  std::string shown = text != nullptr ? text : "";
  if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
  return found + " \"" + shown + "\"";
}

}  // namespace

// A failed open shows in the state, not here: db_ stays empty and problem_ says why.
Prefs::Prefs(std::filesystem::path file, std::chrono::milliseconds busy_wait)
    : file_(std::move(file)), busy_wait_(busy_wait) {
  Open();
}

Prefs::~Prefs() = default;

Prefs& Prefs::Instance() {
  auto& holder = Holder();
  if (!holder) holder = std::make_unique<Prefs>(DataFolder::Path() / "prefs.db");
  return *holder;
}

void Prefs::ResetInstance() { Holder().reset(); }

void Prefs::SaveIfOpen() {
  // Asks Holder rather than Instance, so a run that used no settings does not create a file at
  // shutdown. Save logs its own failures.
  if (Holder()) Holder()->Save();
}

// Changes no member, so Open can call it again after moving the file. The order is: open, set up
// (read-write only), check integrity, prepare statements. Any failure closes the connection before
// returning, so the file is no longer held when MoveAside renames it.
Prefs::Opened Prefs::Connect(Mode mode) const {
  Opened opened;
  opened.db = std::make_unique<Db>();
  Db& db = *opened.db;
  // Callers build the reason before this runs, since the message comes from the connection that
  // reset() closes. The explicit move is needed because opened is captured by reference and its
  // unique_ptr cannot be copied.
  const auto fail = [&](Fault fault, std::string reason) {
    opened.fault = fault;
    opened.reason = std::move(reason);
    opened.db.reset();
    return std::move(opened);
  };
  // Sorts a result code into the three faults. What is neither damage nor a lock, such as a full
  // disk or a missing permission, becomes Unwritable, and that leaves the file where it is.
  const auto failed = [&](int rc) {
    return fail(Damaged(rc) ? Fault::Corrupt : Busy(rc) ? Fault::Locked : Fault::Unwritable, db.Error());
  };
  int rc = SQLITE_OK;
  switch (mode) {
    case Mode::ReadWrite:
      rc = sqlite3_open_v2(file_.c_str(), &db.handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
      break;
    case Mode::ReadOnly:
      rc = sqlite3_open_v2(file_.c_str(), &db.handle, SQLITE_OPEN_READONLY, nullptr);
      break;
    case Mode::Immutable:
      rc = sqlite3_open_v2(FileUri(file_).c_str(), &db.handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
      break;
  }
  // SQLite normally hands back a handle even when opening fails, so the error text can be read and
  // ~Db has something to close.
  if (rc != SQLITE_OK) return failed(rc);
  // Set before the first statement, so that the setup below already waits for another program's
  // lock instead of failing at once.
  sqlite3_busy_timeout(db.handle, static_cast<int>(busy_wait_.count()));
  if (mode == Mode::ReadWrite) {
    // The journal mode is recorded in the file, but synchronous belongs to the connection and is
    // set at each open. The value column has no declared type, so SQLite keeps an int, float or
    // text just as it was bound, and Load can compare it with kind.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)"}) {
      if (!db.Exec(sql)) return failed(sqlite3_errcode(db.handle));
    }
  }
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db.handle, "PRAGMA integrity_check", -1, &raw, nullptr) != SQLITE_OK) {
    return failed(sqlite3_errcode(db.handle));
  }
  // Takes ownership of the raw statement, so each return below finalizes it.
  Statement check;
  check.stmt = raw;
  rc = sqlite3_step(raw);
  if (rc != SQLITE_ROW) return failed(rc);
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
  // A sound file gives a single row, "ok"; otherwise the rows describe problems, so the first row
  // is enough to decide.
  if (verdict == nullptr || std::string_view(verdict) != "ok") return fail(Fault::Corrupt, "integrity check failed");
  // A "prefs" table of another shape passes the steps above; every statement we use must prepare.
  const auto prepare = [&](const char* sql, Statement& statement) {
    return sqlite3_prepare_v2(db.handle, sql, -1, &statement.stmt, nullptr) == SQLITE_OK;
  };
  // A lock can also make a prepare fail and says nothing about the table, so it must not lead to
  // the file being moved aside.
  const auto unusable = [&] {
    const int code = sqlite3_errcode(db.handle);
    if (Busy(code)) return failed(code);
    return fail(Fault::Corrupt, "unusable schema: " + db.Error());
  };
  if (!prepare(kSelect, db.select)) return unusable();
  // The read-only modes need nothing beyond the select.
  if (mode != Mode::ReadWrite) return opened;
  // The upsert updates an existing row in place, so the key keeps its rowid and with it its
  // position in the next load. DELETE plus INSERT would move it to the end.
  if (!prepare("INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
               "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
               db.upsert) ||
      !prepare("DELETE FROM prefs WHERE key = ?1", db.remove) || !prepare(kBegin, db.begin) ||
      !prepare(kCommit, db.commit)) {
    return unusable();
  }
  return opened;
}

void Prefs::Open() {
  Opened opened = Connect(Mode::ReadWrite);
  if (opened.fault == Fault::Corrupt) {
    // If the damaged file cannot be moved, nothing is loaded: the run starts with no settings and
    // with saving off.
    if (!MoveAside(opened.reason)) {
      problem_ = "the settings store is damaged and cannot be set aside";
      return;
    }
    // Tried once more on a new file. A second Corrupt is not moved again but falls through to the
    // read-only case below.
    opened = Connect(Mode::ReadWrite);
  }
  switch (opened.fault) {
    case Fault::None:
      // The one place that sets db_, and so the one path on which Save can write.
      db_ = std::move(opened.db);
      Load(*db_);
      return;
    case Fault::Locked:
      return ReadOnly("is locked by another program (" + opened.reason + "); playing without saving",
                      "the settings store is in use by another program", false);
    case Fault::Corrupt:
    case Fault::Unwritable:
      return ReadOnly("cannot be written (" + opened.reason + "); reading it as it is and saving nothing",
                      "the settings store cannot be written", true);
  }
}

void Prefs::ReadOnly(const std::string& why, std::string problem, bool wait_for_lock) {
  Log::Error("settings store " + file_.string() + " " + why);
  problem_ = std::move(problem);
  OpenReadOnly(wait_for_lock);
}

void Prefs::OpenReadOnly(bool wait_for_lock) {
  std::error_code ec;
  // With no file there is nothing to read, and the run starts with no settings.
  if (!std::filesystem::exists(file_, ec)) return;
  // A read-only folder cannot hold the write-ahead log's index; the file alone can still be read.
  // A lock already waited for would only be waited for again: read the file as it stands.
  for (const Mode mode : {Mode::ReadOnly, Mode::Immutable}) {
    if (mode == Mode::ReadOnly && !wait_for_lock) continue;
    Opened opened = Connect(mode);
    if (opened.fault != Fault::None) continue;
    // The connection lives only for this load. It is not put in db_, so Save keeps refusing.
    Load(*opened.db);
    return;
  }
  Log::Error("settings store " + file_.string() + " cannot be read either; settings are kept in memory only");
}

// Moves the file to the first free name. With a stamp of 500 the names tried are ".corrupt-500",
// ".corrupt-500-1" and so on up to "-999". Returns true only once the old name is free for a new
// store.
bool Prefs::MoveAside(std::string_view reason) {
  const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
  const auto with = [](std::filesystem::path path, std::string_view suffix) { return path += suffix; };
  std::error_code ec;
  for (int n = 0; n < 1000; ++n) {
    auto aside = with(file_, ".corrupt-" + std::to_string(stamp) + (n > 0 ? "-" + std::to_string(n) : ""));
    // The log's name must be free as well, because the rename further down would replace a file
    // already there.
    if (std::filesystem::exists(aside, ec) || std::filesystem::exists(with(aside, "-wal"), ec)) continue;
    // A hard link never replaces an existing file; where links are not supported, rename the
    // name just found free.
    std::filesystem::create_hard_link(file_, aside, ec);
    // Another process took the name after the check above, so go on to the next number.
    if (ec == std::errc::file_exists) continue;
    if (!ec) {
      // The data now has both names; removing the old one completes the move.
      std::filesystem::remove(file_, ec);
    } else {
      std::filesystem::rename(file_, aside, ec);
    }
    if (ec || std::filesystem::exists(file_)) {
      Log::Error("settings store " + file_.string() + " is unreadable (" + std::string(reason) +
                 ") and cannot be moved aside: " + ec.message());
      return false;
    }
    // The log may hold the last commits: it goes with the file.
    std::filesystem::rename(with(file_, "-wal"), with(aside, "-wal"), ec);
    // The -shm file is just an index that SQLite rebuilds from the log, so it is deleted, not
    // kept. Errors from these two steps are ignored, as either file may be absent.
    std::filesystem::remove(with(file_, "-shm"), ec);
    Log::Error("settings store " + file_.string() + " is unreadable (" + std::string(reason) + "); moved to " +
               aside.filename().string() + " and starting a new one");
    return true;
  }
  Log::Error("settings store " + file_.string() + " is unreadable (" + std::string(reason) +
             ") and no free name is left to move it aside");
  return false;
}

// Replaces the values in memory but leaves changed_ alone, so loaded keys do not count as pending
// and are not written back.
void Prefs::Load(Db& db) {
  values_.clear();
  sqlite3_stmt* row = db.select.stmt;
  while (sqlite3_step(row) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    // SQLite allows NULL in a TEXT primary key; such a row has no name to be held under.
    if (text == nullptr) continue;
    std::string key = text;
    const int type = sqlite3_column_type(row, 2);
    // Kept as its text, so the key still shows as stored (of no readable kind) and a save of
    // other keys leaves its row as it is.
    const auto keep_text = [&](std::string_view what) {
      Log::Error("settings key \"" + key + "\": " + std::string(what) + ", found " + Found(row, 2) +
                 "; kept as text");
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
      values_[key] = std::string(text != nullptr ? text : "");
    };
    // Switches on all 64 bits: cut to 32, a stored kind of 4294967296 would become 0 and pass for
    // kInt.
    switch (sqlite3_column_int64(row, 1)) {
      case kInt: {
        if (type != SQLITE_INTEGER) {
          keep_text("an int was expected");
          break;
        }
        const std::int64_t value = sqlite3_column_int64(row, 2);
        // SQLite integers have 64 bits. 2147483648 is one too many for an int, so it is held as
        // the text "2147483648" and GetInt gives its fallback.
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
          keep_text("an int out of range");
          break;
        }
        values_[std::move(key)] = static_cast<int>(value);
        break;
      }
      // An integer is accepted too: a stored 2 loads as 2.0f.
      case kFloat:
        if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) {
          keep_text("a number was expected");
          break;
        }
        values_[std::move(key)] = static_cast<float>(sqlite3_column_double(row, 2));
        break;
      case kString: {
        // The size comes from SQLite, not from a terminator, so zero bytes inside the text
        // survive. It is asked for after the blob call, since that call may convert the value. A
        // null pointer gives an empty string.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 2));
        const int size = sqlite3_column_bytes(row, 2);
        values_[std::move(key)] = std::string(bytes != nullptr ? bytes : "", bytes != nullptr ? size : 0);
        break;
      }
      default:
        keep_text("an unknown kind " + std::to_string(sqlite3_column_int64(row, 1)));
    }
  }
  // Ends the read, so the select does not keep its snapshot of the file open while the store is in
  // use.
  sqlite3_reset(row);
}

// Checks through the saving connection, so it is also false when saving is off, whatever state the
// file is in.
bool Prefs::IntegrityOk() {
  if (!db_ || db_->handle == nullptr) return false;
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_->handle, "PRAGMA integrity_check", -1, &raw, nullptr) != SQLITE_OK) return false;
  Statement check;
  check.stmt = raw;
  if (sqlite3_step(raw) != SQLITE_ROW) return false;
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
  return text != nullptr && std::string_view(text) == "ok";
}

int Prefs::GetInt(std::string_view key, int fallback) const {
  const auto it = values_.find(std::string(key));
  if (it == values_.end()) return fallback;
  const int* v = std::get_if<int>(&it->second);
  return v != nullptr ? *v : fallback;
}

// No conversion between kinds: a key set with SetInt to 3 gives the fallback here, not 3.0f.
float Prefs::GetFloat(std::string_view key, float fallback) const {
  const auto it = values_.find(std::string(key));
  if (it == values_.end()) return fallback;
  const float* v = std::get_if<float>(&it->second);
  return v != nullptr ? *v : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
  const auto it = values_.find(std::string(key));
  if (it == values_.end()) return std::string(fallback);
  const std::string* v = std::get_if<std::string>(&it->second);
  return v != nullptr ? *v : std::string(fallback);
}

// Notes only the key. Save looks up the value when it runs, so ten sets of one key cost one write
// of the last value.
void Prefs::Touch(std::string_view key) { changed_.insert(std::string(key)); }

void Prefs::SetInt(std::string_view key, int value) {
  values_[std::string(key)] = value;
  Touch(key);
}

void Prefs::SetFloat(std::string_view key, float value) {
  values_[std::string(key)] = value;
  Touch(key);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  values_[std::string(key)] = std::string(value);
  Touch(key);
}

void Prefs::TakeString(std::string_view key, std::string&& value) {
  values_[std::string(key)] = std::move(value);
  Touch(key);
}

bool Prefs::HasKey(std::string_view key) const { return values_.contains(std::string(key)); }

bool Prefs::HoldsInt(std::string_view key) const {
  const auto it = values_.find(std::string(key));
  return it != values_.end() && std::holds_alternative<int>(it->second);
}

void Prefs::DeleteKey(std::string_view key) {
  // A key in changed_ but absent from values_ is how Save recognizes a deletion, so the erase and
  // the Touch belong together.
  if (values_.erase(std::string(key)) > 0) Touch(key);
}

void Prefs::DeleteAll() {
  values_.clear();
  // Earlier changes are covered by emptying the table. Keys set after this call are noted anew and
  // written after the wipe: DeleteAll then SetInt("a", 1) saves a table holding just "a".
  changed_.clear();
  clearAll_ = true;
}

bool Prefs::Save() {
  // Nothing pending counts as success, even when saving is off.
  if (changed_.empty() && !clearAll_) return true;
  if (!db_) {
    // Logged once per store, so regular saves do not fill the log; each call still returns false.
    if (!warned_) Log::Error("settings not saved: " + (problem_.empty() ? std::string("no store") : problem_));
    warned_ = true;
    return false;
  }
  // The error is read before ROLLBACK, which would overwrite it. changed_ and clearAll_ are left
  // as they are, so the next Save repeats the whole batch.
  auto fail = [&] {
    Log::Error("settings not saved: " + db_->Error());
    db_->Exec("ROLLBACK");
    return false;
  };
  if (!db_->Run(db_->begin)) return fail();
  if (clearAll_ && !db_->Exec("DELETE FROM prefs")) return fail();
  for (const auto& key : changed_) {
    const auto it = values_.find(key);
    sqlite3_stmt* stmt = it != values_.end() ? db_->upsert.stmt : db_->remove.stmt;
    sqlite3_reset(stmt);
    // The key and value stay in place until the step is done: bound without a copy.
    sqlite3_bind_text(stmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
    // The delete statement has just the key to bind.
    if (it != values_.end()) {
      if (const int* i = std::get_if<int>(&it->second)) {
        sqlite3_bind_int(stmt, 2, kInt);
        sqlite3_bind_int(stmt, 3, *i);
      } else if (const float* f = std::get_if<float>(&it->second)) {
        sqlite3_bind_int(stmt, 2, kFloat);
        sqlite3_bind_double(stmt, 3, *f);
      } else {
        const auto& s = std::get<std::string>(it->second);
        sqlite3_bind_int(stmt, 2, kString);
        sqlite3_bind_text(stmt, 3, s.c_str(), static_cast<int>(s.size()), SQLITE_STATIC);
      }
    }
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    // The bindings point into changed_ and values_, which may change after Save, so they are
    // dropped here. The reset comes first because a statement can only be bound again once reset.
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE) return fail();
  }
  if (!db_->Run(db_->commit)) return fail();
  // Forgotten only after the commit succeeded; a failure at any earlier step keeps every change
  // pending.
  changed_.clear();
  clearAll_ = false;
  return true;
}

}  // namespace engine

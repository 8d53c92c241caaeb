#include "engine/Prefs.h"

#include <sqlite3.h>

#include <chrono>
#include <system_error>

#include "engine/DataFolder.h"
#include "engine/Log.h"

namespace engine {

namespace {

enum Kind { kInt = 0, kFloat = 1, kString = 2 };

constexpr const char* kBegin = "BEGIN IMMEDIATE";
constexpr const char* kCommit = "COMMIT";

std::unique_ptr<Prefs>& Holder() {
  static std::unique_ptr<Prefs> prefs;
  return prefs;
}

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
  Statement upsert;
  Statement remove;
  Statement begin;
  Statement commit;

  Db() = default;
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;
  ~Db() {
    sqlite3_finalize(upsert.stmt);
    upsert.stmt = nullptr;
    sqlite3_finalize(remove.stmt);
    remove.stmt = nullptr;
    sqlite3_finalize(begin.stmt);
    begin.stmt = nullptr;
    sqlite3_finalize(commit.stmt);
    commit.stmt = nullptr;
    sqlite3_close(handle);
  }

  bool Exec(const char* sql) const { return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
  // Runs a prepared statement without results; falls back to the text when it could not be prepared.
  bool Run(const Statement& statement, const char* sql) const {
    if (statement.stmt == nullptr) return Exec(sql);
    const int rc = sqlite3_step(statement.stmt);
    sqlite3_reset(statement.stmt);
    return rc == SQLITE_DONE;
  }
  std::string Error() const { return handle != nullptr ? sqlite3_errmsg(handle) : "cannot open"; }
};

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) { Open(); }

Prefs::~Prefs() = default;

Prefs& Prefs::Instance() {
  auto& holder = Holder();
  if (!holder) holder = std::make_unique<Prefs>(DataFolder::Path() / "prefs.db");
  return *holder;
}

void Prefs::ResetInstance() { Holder().reset(); }

void Prefs::SaveIfOpen() {
  if (Holder()) Holder()->Save();
}

void Prefs::Open() {
  for (int attempt = 0; attempt < 2; ++attempt) {
    db_ = std::make_unique<Db>();
    std::string problem;
    if (sqlite3_open_v2(file_.c_str(), &db_->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
      problem = db_->Error();
    } else {
      sqlite3_busy_timeout(db_->handle, 2000);
      if (!db_->Exec("PRAGMA journal_mode=WAL") || !db_->Exec("PRAGMA synchronous=NORMAL") ||
          !db_->Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)")) {
        problem = db_->Error();
      } else if (!IntegrityOk()) {
        problem = "integrity check failed";
      }
    }
    if (problem.empty()) {
      sqlite3_prepare_v2(db_->handle,
                         "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                         -1, &db_->upsert.stmt, nullptr);
      sqlite3_prepare_v2(db_->handle, "DELETE FROM prefs WHERE key = ?1", -1, &db_->remove.stmt, nullptr);
      sqlite3_prepare_v2(db_->handle, kBegin, -1, &db_->begin.stmt, nullptr);
      sqlite3_prepare_v2(db_->handle, kCommit, -1, &db_->commit.stmt, nullptr);
      Load();
      return;
    }
    db_.reset();
    if (attempt == 0) MoveAside(problem);
  }
  Log::Error("settings store " + file_.string() + " cannot be opened; settings are kept in memory only");
}

void Prefs::MoveAside(std::string_view reason) {
  const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
  auto aside = file_;
  aside += ".corrupt-" + std::to_string(stamp);
  std::error_code ec;
  std::filesystem::rename(file_, aside, ec);
  for (const char* suffix : {"-wal", "-shm"}) {
    auto side = file_;
    side += suffix;
    std::filesystem::remove(side, ec);
  }
  Log::Error("settings store " + file_.string() + " is unreadable (" + std::string(reason) + "); moved to " +
             aside.filename().string() + " and starting a new one");
}

void Prefs::Load() {
  values_.clear();
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_->handle, "SELECT key, kind, value FROM prefs ORDER BY rowid", -1, &raw, nullptr) != SQLITE_OK) {
    return;
  }
  Statement select;
  select.stmt = raw;
  while (sqlite3_step(raw) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    if (key == nullptr) continue;
    switch (sqlite3_column_int(raw, 1)) {
      case kInt: values_[key] = sqlite3_column_int(raw, 2); break;
      case kFloat: values_[key] = static_cast<float>(sqlite3_column_double(raw, 2)); break;
      default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 2));
        values_[key] = std::string(text != nullptr ? text : "");
      }
    }
  }
}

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

void Prefs::DeleteKey(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) Touch(key);
}

void Prefs::DeleteAll() {
  values_.clear();
  changed_.clear();
  clearAll_ = true;
}

bool Prefs::Save() {
  if (changed_.empty() && !clearAll_) return true;
  if (!db_) return false;
  auto fail = [&] {
    Log::Error("settings not saved: " + db_->Error());
    db_->Exec("ROLLBACK");
    return false;
  };
  if (!db_->Run(db_->begin, kBegin)) return fail();
  if (clearAll_ && !db_->Exec("DELETE FROM prefs")) return fail();
  for (const auto& key : changed_) {
    const auto it = values_.find(key);
    sqlite3_stmt* stmt = it != values_.end() ? db_->upsert.stmt : db_->remove.stmt;
    sqlite3_reset(stmt);
    // The key and value stay in place until the step is done: bound without a copy.
    sqlite3_bind_text(stmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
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
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE) return fail();
  }
  if (!db_->Run(db_->commit, kCommit)) return fail();
  changed_.clear();
  clearAll_ = false;
  return true;
}

}  // namespace engine

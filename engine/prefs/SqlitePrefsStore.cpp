#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <ctime>
#include <fstream>
#include <limits>
#include <optional>
#include <type_traits>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace hm {
namespace {

// How each kind sits in the file: an int as itself, a float as its 32 bits (SQLite's REAL would
// lose -0.f and NaN), a string as text.
enum class Kind : int { Int = 0, Float = 1, String = 2 };
static_assert(std::variant_size_v<PrefValue> == 3 &&
              std::is_same_v<std::variant_alternative_t<0, PrefValue>, std::int32_t> &&
              std::is_same_v<std::variant_alternative_t<1, PrefValue>, float>,
              "Kind numbers are the PrefValue alternatives");

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID";

// Why opening failed, and whether the file itself is at fault (then it is moved aside) or
// only unavailable for now (locked, disk error: then it is left alone).
struct OpenFailure {
  std::string why;
  bool fileAtFault = false;
};

bool FileAtFault(int rc) {
  const int primary = rc & 0xff;
  // SQLITE_ERROR from our own statements on an existing file means a table of another shape.
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_CANTOPEN ||
         primary == SQLITE_ERROR;
}

OpenFailure Failure(sqlite3* db, int rc, std::string_view step) {
  std::string why(step);
  why += ": ";
  why += db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  return {why, FileAtFault(rc)};
}

std::string Quoted(const std::filesystem::path& p) {
  std::string q = p.string();
  q.insert(q.begin(), '"');  // not "\"" + s: GCC 12 at -O3 warns falsely (-Wrestrict) on that
  q += '"';
  return q;
}

bool Exec(sqlite3* db, const char* sql, int* rc = nullptr) {
  const int r = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc) *rc = r;
  return r == SQLITE_OK;
}

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Renames the store and its journal files aside; nothing is deleted. Returns the new name of
// the store, or an empty path when it could not be moved.
std::filesystem::path MoveAside(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::string base = path.string() + ".corrupt-" + TimeStamp();
  fs::path aside = base;
  for (int n = 1; fs::exists(aside, ec) || fs::exists(aside.string() + "-wal", ec); ++n) {
    aside = base + "-" + std::to_string(n);
  }
  fs::rename(path, aside, ec);
  if (ec) {
    LogError("Preferences store " + Quoted(path) + " could not be moved aside: " + ec.message());
    return {};
  }
  // Keep the journal with its database: a stale WAL left behind could be replayed into the
  // fresh store.
  for (const char* suffix : {"-wal", "-shm"}) {
    const fs::path side = path.string() + suffix;
    if (!fs::exists(side, ec)) continue;
    fs::rename(side, aside.string() + suffix, ec);
    if (ec) LogError("Preferences store journal " + Quoted(side) + " could not be moved aside: " +
                     ec.message());
  }
  return aside;
}

std::optional<PrefValue> ReadValue(sqlite3_stmt* row) {
  const int kind = sqlite3_column_int(row, 1);
  const int type = sqlite3_column_type(row, 2);
  if (kind == static_cast<int>(Kind::String) && type == SQLITE_TEXT) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 2)));
  }
  if (type != SQLITE_INTEGER) return std::nullopt;
  const sqlite3_int64 n = sqlite3_column_int64(row, 2);
  if (kind == static_cast<int>(Kind::Int) && n >= std::numeric_limits<std::int32_t>::min() &&
      n <= std::numeric_limits<std::int32_t>::max()) {
    return static_cast<std::int32_t>(n);
  }
  if (kind == static_cast<int>(Kind::Float) && n >= 0 &&
      n <= std::numeric_limits<std::uint32_t>::max()) {
    return std::bit_cast<float>(static_cast<std::uint32_t>(n));
  }
  return std::nullopt;
}

// SQLite deletes a -wal file it finds next to a file that is no database, so a file that is
// plainly not one is moved aside, journal and all, before SQLite sees it.
bool LooksLikeDatabase(const std::filesystem::path& path) {
  constexpr std::string_view kMagic("SQLite format 3\0", 16);
  std::error_code ec;
  if (std::filesystem::file_size(path, ec) == 0 || ec) return true;  // empty is a new database
  std::ifstream in(path, std::ios::binary);
  char head[16] = {};
  in.read(head, sizeof head);
  return in.gcount() == sizeof head && std::string_view(head, sizeof head) == kMagic;
}

// Owns the connection while it is being set up, so every failure path closes it.
struct Connection {
  sqlite3* db = nullptr;
  ~Connection() { sqlite3_close(db); }
};

bool SetWalJournal(sqlite3* db, const std::filesystem::path& path, int* rc) {
  sqlite3_stmt* st = nullptr;
  *rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &st, nullptr);
  if (*rc != SQLITE_OK) return false;
  *rc = sqlite3_step(st);
  const bool ok = *rc == SQLITE_ROW;
  if (ok) {
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    if (!mode || std::string_view(mode) != "wal") {
      // Still atomic with the rollback journal, only slower.
      LogWarning("Preferences store " + Quoted(path) + " cannot use a WAL journal; using " +
                 (mode ? mode : "none"));
    }
    *rc = SQLITE_OK;
  }
  sqlite3_finalize(st);
  return ok;
}

// On a damaged file `problem` gets the start of SQLite's findings.
bool QuickCheck(sqlite3* db, int* rc, std::string* problem) {
  sqlite3_stmt* st = nullptr;
  *rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
  if (*rc != SQLITE_OK) return false;
  *rc = sqlite3_step(st);
  bool ok = false;
  if (*rc == SQLITE_ROW) {
    const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    ok = result && std::string_view(result) == "ok";
    *rc = ok ? SQLITE_OK : SQLITE_CORRUPT;
    if (!ok && result) {
      *problem = std::string(result).substr(0, 200);  // one log line, not a page per damage
      std::replace(problem->begin(), problem->end(), '\n', ' ');
    }
  }
  sqlite3_finalize(st);
  return ok;
}

// A file path as an SQLite URI path: only the characters the URI parser treats apart are escaped.
std::string UriPath(const std::filesystem::path& path) {
  std::string out;
  for (const char c : std::filesystem::absolute(path).string()) {
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      out += '%';
      out += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
      out += kHex[static_cast<unsigned char>(c) & 0xf];
    } else {
      out += c;
    }
  }
  return out;
}

// The journal files beside the store that exist now.
struct SideFiles {
  bool wal = false;
  bool shm = false;
};

SideFiles FindSideFiles(const std::filesystem::path& path) {
  std::error_code ec;
  return {std::filesystem::exists(path.string() + "-wal", ec), std::filesystem::exists(path.string() + "-shm", ec)};
}

// A reading connection makes journal files with the permissions of the store: left behind from a
// read-only file they would stop every later start from writing, so the ones it made (and left
// empty of changes) go again.
void RemoveSideFilesMadeSince(const std::filesystem::path& path, SideFiles before) {
  std::error_code ec;
  const std::filesystem::path wal = path.string() + "-wal";
  if (!before.wal && std::filesystem::file_size(wal, ec) == 0 && !ec) std::filesystem::remove(wal, ec);
  if (!before.shm) std::filesystem::remove(path.string() + "-shm", ec);
}

}  // namespace

std::optional<std::string> SqlitePrefsStore::TryOpen(bool load) {
  fileAtFault_ = false;
  std::error_code ec;
  const bool existed = std::filesystem::exists(path_, ec);
  // A file this process may not read is unavailable, not damaged: it is never moved aside.
  if (existed && !std::ifstream(path_, std::ios::binary)) return "the file cannot be read";
  if (existed && !LooksLikeDatabase(path_)) {
    fileAtFault_ = true;
    return "not a database file";
  }
  Connection c;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  int rc = sqlite3_open_v2(path_.c_str(), &c.db, flags, nullptr);
  auto fail = [&](std::string_view step) {
    const OpenFailure f = Failure(c.db, rc, step);
    fileAtFault_ = f.fileAtFault && existed;
    Finalize();
    if (load) values_.clear();
    return f.why;
  };
  if (rc != SQLITE_OK) return fail("open");
  // SQLite quietly falls back to reading a file it may not write; such a connection would also
  // leave read-only journal files behind, so it is dropped before it reads anything.
  if (sqlite3_db_readonly(c.db, "main") == 1) return "the file is read-only";
  sqlite3_busy_timeout(c.db, 100);
  // WAL keeps a save atomic with one sync per commit. synchronous=FULL syncs the WAL on every
  // commit: a save right after a purchase must survive a power cut, and saves come at break
  // points, not every frame. (NORMAL would stay consistent but could drop the last saves.)
  if (!SetWalJournal(c.db, path_, &rc)) return fail("journal mode");
  if (!Exec(c.db, "PRAGMA synchronous=FULL", &rc)) return fail("synchronous");
  std::string problem;
  if (!QuickCheck(c.db, &rc, &problem)) {
    const std::string why = fail("integrity check");
    return problem.empty() ? why : "integrity check: " + problem;
  }
  if (!Exec(c.db, kSchema, &rc)) return fail("schema");
  if (load && !Load(c.db, &rc)) return fail("load");
  rc = sqlite3_prepare_v3(c.db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)",
                          -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
  if (rc != SQLITE_OK) return fail("prepare");
  rc = sqlite3_prepare_v3(c.db, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                          &erase_, nullptr);
  if (rc != SQLITE_OK) return fail("prepare");
  db_ = std::exchange(c.db, nullptr);
  return std::nullopt;
}

bool SqlitePrefsStore::LoadReadOnly() {
  const SideFiles before = FindSideFiles(path_);
  // Through the journal first; a folder that allows no journal files leaves only the file itself.
  for (const char* query : {"?mode=ro", "?mode=ro&immutable=1"}) {
    bool loaded = false;
    {
      Connection c;
      const std::string uri = "file:" + UriPath(path_) + query;
      int rc = sqlite3_open_v2(uri.c_str(), &c.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
      if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(c.db, 100);
        loaded = Load(c.db, &rc);
      }
    }
    RemoveSideFilesMadeSince(path_, before);
    if (loaded) {
      if (before.wal && std::string_view(query).find("immutable") != std::string_view::npos) {
        LogWarning("Preferences store " + Quoted(path_) + ": read without its journal; the last saves may be missing");
      }
      return true;
    }
    values_.clear();
  }
  return false;
}

void SqlitePrefsStore::StartReadOnly(const std::string& why) {
  std::error_code ec;
  const std::string name = "Preferences store " + Quoted(path_);
  if (!std::filesystem::exists(path_, ec)) {
    LogError(name + " could not be created (" + why +
             "); preferences are kept in memory only and every save tries again");
  } else if (LoadReadOnly()) {
    LogError(name + " cannot be written (" + why +
             "); its values were read and are kept as they are; saves fail until it can be written");
  } else {
    unread_ = true;
    LogError(name + " could not be opened (" + why +
             "); preferences are kept in memory only and the file is left alone");
  }
}

bool SqlitePrefsStore::ReopenForWriting() {
  const std::string name = Quoted(path_);
  if (closed_) {
    LogError("Preferences not saved: the store " + name + " is closed");
    return false;
  }
  if (unread_) {
    LogError("Preferences not saved: the store " + name + " could not be read, so it is not written over");
    return false;
  }
  std::error_code ec;
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
  if (const std::optional<std::string> why = TryOpen(/*load=*/false)) {
    LogError("Preferences not saved: the store " + name + " cannot be written (" + *why + ")");
    return false;
  }
  LogInfo("Preferences store " + name + " can be written again");
  return true;
}

bool SqlitePrefsStore::Load(sqlite3* db, int* rc) {
  sqlite3_stmt* st = nullptr;
  *rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr);
  if (*rc != SQLITE_OK) return false;
  int skipped = 0;
  while ((*rc = sqlite3_step(st)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    std::optional<PrefValue> value = ReadValue(st);
    if (!key || !value) {
      ++skipped;
      continue;
    }
    values_.insert_or_assign(
        std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(st, 0))), std::move(*value));
  }
  sqlite3_finalize(st);
  if (*rc != SQLITE_DONE) {
    values_.clear();
    return false;
  }
  *rc = SQLITE_OK;
  if (skipped > 0) {
    LogWarning("Preferences store " + Quoted(path_) + ": skipped " + std::to_string(skipped) +
               " unreadable entries");
  }
  return true;
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const std::filesystem::path& path) {
  std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(path));
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) {
    store->StartReadOnly("cannot create its folder: " + ec.message());
    return store;
  }
  std::optional<std::string> why = store->TryOpen(/*load=*/true);
  if (why && store->fileAtFault_) {
    const std::filesystem::path aside = MoveAside(path);
    if (!aside.empty()) {
      LogError("Preferences store " + Quoted(path) + " could not be opened (" + *why + "); kept it as " +
               Quoted(aside) + " and started a fresh store");
      why = store->TryOpen(/*load=*/true);
    }
  }
  if (why) store->StartReadOnly(*why);
  return store;
}

SqlitePrefsStore::~SqlitePrefsStore() { Close(); }

void SqlitePrefsStore::Finalize() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  upsert_ = erase_ = nullptr;
}

void SqlitePrefsStore::Disconnect() {
  Finalize();
  sqlite3_close(db_);
  db_ = nullptr;
}

void SqlitePrefsStore::Close() {
  if (closed_) return;
  Save();
  closed_ = true;
  Disconnect();
}

bool SqlitePrefsStore::Save() {
  if (!HasUnsavedChanges()) return true;
  if (!db_ && !ReopenForWriting()) return false;
  if (!Commit()) {
    const int rc = sqlite3_extended_errcode(db_);
    LogError("Preferences not saved to " + Quoted(path_) + ": " + sqlite3_errmsg(db_));
    Exec(db_, "ROLLBACK");
    // A connection that lost the right to write keeps failing; the next save opens a new one.
    if ((rc & 0xff) == SQLITE_READONLY || (rc & 0xff) == SQLITE_CANTOPEN) Disconnect();
    return false;
  }
  ForgetChanges();
  return true;
}

bool SqlitePrefsStore::Write(const std::string& key) {
  const PrefValue* value = Find(key);
  sqlite3_stmt* st = value ? upsert_ : erase_;
  sqlite3_reset(st);
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (value) {
    sqlite3_bind_int(st, 2, static_cast<int>(value->index()));
    if (const auto* i = std::get_if<std::int32_t>(value)) {
      sqlite3_bind_int64(st, 3, *i);
    } else if (const auto* f = std::get_if<float>(value)) {
      sqlite3_bind_int64(st, 3, std::bit_cast<std::uint32_t>(*f));
    } else {
      const std::string& s = std::get<std::string>(*value);
      sqlite3_bind_text(st, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
  }
  const bool ok = sqlite3_step(st) == SQLITE_DONE;
  sqlite3_reset(st);
  return ok;
}

bool SqlitePrefsStore::Commit() {
  if (!Exec(db_, "BEGIN IMMEDIATE")) return false;
  if (cleared_ && !Exec(db_, "DELETE FROM prefs")) return false;
  for (const std::string& key : dirty_) {
    if (!Write(key)) return false;
  }
  return Exec(db_, "COMMIT");
}

}  // namespace hm

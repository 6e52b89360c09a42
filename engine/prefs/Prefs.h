#pragma once
// The key-value preferences store: the player's profile lives here, one key per field.
//
// Semantics shared by every store:
// - A key holds exactly one kind: a 32-bit int, a 32-bit float or a string. Setting a key with
//   another kind replaces the old value. HasKey is true whatever the kind.
// - A missing key, or a key of another kind, reads as the fallback (0, 0.f or "" unless given).
// - Writes, DeleteKey and DeleteAll are buffered in memory and reads see them at once; Save()
//   commits the buffered changes to persistent storage in one step, all or nothing.
// - Floats round-trip bit for bit (-0.f, NaN payloads, denormals). Strings are kept byte for byte.
// - A store is used from the main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace hm {

using PrefValue = std::variant<std::int32_t, float, std::string>;

class PrefsStore {
 public:
  virtual ~PrefsStore() = default;

  virtual void SetInt(std::string_view key, std::int32_t value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0.f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Commits the buffered changes. False when the commit failed (logged); the changes stay
  // buffered so that a later Save can retry.
  virtual bool Save() = 0;
};

// The values and the changes not yet committed; the common half of the stores below.
class PrefsBuffer : public PrefsStore {
 public:
  void SetInt(std::string_view key, std::int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0.f) const override;
  std::string GetString(std::string_view key, std::string_view fallback = "") const override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

  bool HasUnsavedChanges() const { return cleared_ || !dirty_.empty(); }

  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using ValueMap = std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>>;

 protected:
  using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

  const PrefValue* Find(std::string_view key) const;
  void Set(std::string_view key, PrefValue value);
  void ForgetChanges() { dirty_.clear(); cleared_ = false; }

  ValueMap values_;
  KeySet dirty_;          // keys set or deleted since the last commit
  bool cleared_ = false;  // DeleteAll since the last commit
};

// A store that keeps everything in memory, for tests. Save() snapshots the values so a test can
// tell what was committed from what was only buffered.
class MemoryPrefsStore final : public PrefsBuffer {
 public:
  bool Save() override;
  int SaveCount() const { return saveCount_; }
  // The values as of the last Save.
  const ValueMap& Saved() const { return saved_; }

 private:
  ValueMap saved_;
  int saveCount_ = 0;
};

// The store on disk: one SQLite file (WAL journal, synced on every commit). The whole store is
// read into memory at open, so reads never touch the disk; Save() writes only the changed and
// deleted keys, in one transaction, so a crash or power loss leaves the store as it was before or
// after a save. Setting a key to the value it already holds costs nothing at the next Save.
class SqlitePrefsStore final : public PrefsBuffer {
 public:
  // Opens or creates the store at `path`, creating its folders. A file that is corrupt is kept
  // under "<name>.corrupt-YYYYMMDD-HHMMSS" and a fresh store is started; both are logged. A file
  // that cannot be written now (read-only file or folder, locked) is read without writing and
  // left as it is, so the stored values are the ones used; saves fail (logged) and each Save
  // tries again to open it for writing. A file that cannot even be read is never written over.
  static std::unique_ptr<SqlitePrefsStore> Open(const std::filesystem::path& path);
  ~SqlitePrefsStore() override;  // Close()
  SqlitePrefsStore(const SqlitePrefsStore&) = delete;
  SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

  bool Save() override;
  // Saves, then closes the file; later calls to Save fail. The app calls this at quit.
  void Close();

  const std::filesystem::path& Path() const { return path_; }
  // Open for writing now.
  bool IsOnDisk() const { return db_ != nullptr; }

 private:
  explicit SqlitePrefsStore(std::filesystem::path path) : path_(std::move(path)) {}
  // Opens the file for writing into this store, reading its values when `load` is set; the reason
  // on failure (fileAtFault_ says whether the file itself is damaged).
  std::optional<std::string> TryOpen(bool load);
  // Reads the file without writing anything beside it; false when it cannot be read at all.
  bool LoadReadOnly();
  void StartReadOnly(const std::string& why);
  bool ReopenForWriting();
  void Disconnect();
  bool Load(sqlite3* db, int* rc);
  bool Write(const std::string& key);
  bool Commit();
  void Finalize();

  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  bool fileAtFault_ = false;
  bool unread_ = false;  // the file exists but its values could not be read
  bool closed_ = false;
};

// The process-wide store that game code uses. Until one is set it is an in-memory store.
class Prefs {
 public:
  static PrefsStore& Current();
  // Makes `store` current (not owned; it must outlive its time as current); nullptr returns to
  // the in-memory store. Returns the previous one (nullptr for the in-memory store).
  static PrefsStore* SetCurrent(PrefsStore* store);
};

}  // namespace hm

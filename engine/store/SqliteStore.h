#pragma once
#include "engine/store/KeyValueStore.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class MemoryStore;
class WalCheckpointer;

// The game's durable store: one SQLite database (WAL journal, synchronous=NORMAL)
// whose table `prefs(key, type, value)` is read into memory when it opens, so reads
// never touch the disk. Writes go into an open transaction and Flush() commits it.
// When the file cannot be written (read-only, disk full, gone) the store keeps
// playing from memory and tries the file again on every Flush().
// Opening with recovery from damaged files and backups is StoreOpener's job.
class SqliteStore : public KeyValueStore {
public:
    // How an attempt to open a database file went.
    enum class OpenStatus {
        Ok, // open, checked and loaded
        Damaged, // not a database, or it fails its integrity check
        Unavailable, // cannot be opened or written now (permissions, disk full, missing folder)
    };

    // A commit that leaves this many pages in the log wakes the background checkpointer
    // (SQLite's own threshold for its automatic checkpoints, which the game's connection skips).
    static constexpr int CHECKPOINT_PAGES = 1000;
    // The log starts over only at a transaction that begins once it has all been copied back,
    // which back-to-back commits may never leave time for: past this size a commit copies it
    // back itself (a pause of a few milliseconds), so a long burst cannot grow the file without end.
    static constexpr int LOG_LIMIT_PAGES = 4 * CHECKPOINT_PAGES;

    explicit SqliteStore(std::filesystem::path path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // Opens the file as it stands, without any recovery. On Damaged nothing is
    // loaded and the file is left alone; on Unavailable whatever could be read is
    // loaded. In both cases the store works from memory and retries on Flush().
    OpenStatus Open(std::string* why = nullptr);

    int32_t GetInt(std::string_view key, int32_t def = 0) const override;
    float GetFloat(std::string_view key, float def = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view def = {}) const override;
    bool HasKey(std::string_view key) const override;

    void SetInt(std::string_view key, int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Flush() override;
    std::vector<Entry> Entries() const override;

    const std::filesystem::path& Path() const { return path_; }
    // True while writes reach the file (false: playing from memory until a flush succeeds).
    bool IsWritingToDisk() const { return healthy_; }
    // How many flushes have committed writes to the file so far (a platform that must copy the file on to
    // lasting storage, as the browser does, watches it).
    uint64_t Commits() const { return commits_; }

    // Checks a database file without changing it: it opens, passes `PRAGMA integrity_check`
    // (which includes everything `PRAGMA quick_check` tests) and has a readable prefs table the game
    // can write to (a file without one, or with a view or a table without its primary key, is Damaged).
    static OpenStatus Check(const std::filesystem::path& file, std::string* why = nullptr);
    // Copies the database file `from` to `to` with SQLite's online backup API;
    // `to` is written as a self-contained file (no WAL).
    static bool Copy(const std::filesystem::path& from, const std::filesystem::path& to, std::string* why = nullptr);
    // Copies this store's open database to `to` the same way.
    bool BackupTo(const std::filesystem::path& to, std::string* why = nullptr) const;
    // Waits until the background checkpoints have copied every committed write into the
    // database file itself; false if that did not happen within the timeout or nothing is open.
    bool WaitForCheckpoint(std::chrono::milliseconds timeout) const;
    // Reads a store file without writing anything (not even a new file); null if it cannot.
    static std::unique_ptr<MemoryStore> ReadOnly(const std::filesystem::path& file, std::string* why = nullptr);

private:
    // Lets the map be searched with a string_view without building a string.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    using Map = std::unordered_map<std::string, Value, Hash, std::equal_to<>>;

    void Put(std::string_view key, Value value);
    bool WriteRow(const std::string& key, const Value& value);
    bool EnsureTransaction();
    bool Step(sqlite3_stmt* stmt);
    void Fail(const char* what);
    bool Reconnect();
    bool Prepare();
    void Close();
    void StartCheckpoints();
    static int OnCommit(void* self, sqlite3* db, const char* schema, int logPages);
    OpenStatus Load(bool skipPending, std::string* why);

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    // Runs while the connection is open and healthy; stopped before the connection closes.
    std::unique_ptr<WalCheckpointer> checkpointer_;
    Map values_;
    // Keys changed since the last commit, so a failed transaction can be replayed.
    std::unordered_set<std::string, Hash, std::equal_to<>> pending_;
    bool pendingClear_ = false;
    bool inTransaction_ = false;
    bool healthy_ = false;
    // The file failed its check at open: it is never written to (StoreOpener moves it aside).
    bool damaged_ = false;
    std::string lastProblem_;
    uint64_t commits_ = 0;
};

} // namespace engine

#include "engine/store/SqliteStore.h"

#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/WalCheckpointer.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace engine {

namespace {

using Status = SqliteStore::OpenStatus;

constexpr int kStoreFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
constexpr int kReadFlags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;

// Only these codes mean the bytes themselves are bad; everything else (permissions,
// a full disk, a missing folder, a lock) is a condition that may pass.
Status Classify(int rc) {
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return Status::Damaged;
    default: return Status::Unavailable;
    }
}

void SetWhy(std::string* why, std::string text) {
    if (why) *why = std::move(text);
}

std::string ErrorOf(sqlite3* db, int rc) { return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc); }

void CloseDb(sqlite3*& db) {
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

int OpenDb(const std::string& name, int flags, sqlite3** db) {
    int rc = sqlite3_open_v2(name.c_str(), db, flags, nullptr);
    if (*db) {
        sqlite3_extended_result_codes(*db, 1);
        sqlite3_busy_timeout(*db, 1000);
    }
    return rc;
}

// Runs a statement that returns at most one interesting row; `first` gets its first column.
int RunOne(sqlite3* db, const char* sql, std::string* first = nullptr) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW && first) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        *first = text ? text : "";
    }
    while (rc == SQLITE_ROW) rc = sqlite3_step(st);
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The full integrity check, not just quick_check: a damaged key in the table leaves its
// index out of step, which quick_check does not look at, and writing into such a file
// fails or duplicates keys. On a store of a few hundred keys it costs about a millisecond.
Status IntegrityCheck(sqlite3* db, std::string* why) {
    std::string result;
    int rc = RunOne(db, "PRAGMA integrity_check", &result);
    if (rc != SQLITE_OK) {
        SetWhy(why, ErrorOf(db, rc));
        return Classify(rc);
    }
    if (result != "ok") {
        SetWhy(why, "integrity check failed: " + result);
        return Status::Damaged;
    }
    return Status::Ok;
}

// An upsert changes the row in place, so a commit writes one page to the log, not two.
constexpr const char* kUpsertSql =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

// Whether anything named prefs exists (and so whether the table has to be made).
Status HasPrefs(sqlite3* db, bool* exists, std::string* why) {
    std::string count;
    int rc = RunOne(db, "SELECT count(*) FROM sqlite_master WHERE name = 'prefs'", &count);
    if (rc != SQLITE_OK) {
        SetWhy(why, ErrorOf(db, rc));
        return Classify(rc);
    }
    *exists = count != "0";
    return Status::Ok;
}

// A prefs that is a view, or a table without its key as primary key, takes no upsert:
// the game could never save into it, so it is as damaged as a broken page.
Status PrefsTakesWrites(sqlite3* db, std::string* why) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, kUpsertSql, -1, &st, nullptr);
    sqlite3_finalize(st);
    if (rc == SQLITE_OK) return Status::Ok;
    SetWhy(why, "the prefs table has the wrong shape (" + ErrorOf(db, rc) + ")");
    return (rc & 0xff) == SQLITE_ERROR ? Status::Damaged : Classify(rc);
}

// Opens (creating if needed) the database the game writes to, in WAL mode with its table.
Status ConnectStore(const std::filesystem::path& path, sqlite3** out, std::string* why) {
    sqlite3* db = nullptr;
    int rc = OpenDb(path.string(), kStoreFlags, &db);
    if (rc != SQLITE_OK) {
        SetWhy(why, ErrorOf(db, rc));
        CloseDb(db);
        return Classify(rc);
    }
    bool exists = false;
    if (Status s = HasPrefs(db, &exists, why); s != Status::Ok) {
        CloseDb(db);
        return s;
    }
    if (!sqlite3_db_readonly(db, "main")) {
        // The table comes first, in one atomic step: a file that has any content
        // then always has its table, and one without it is damage, never a new store.
        rc = exists
                 ? SQLITE_OK
                 : RunOne(db,
                          "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL)");
        // WAL with synchronous=NORMAL: a commit is one append to the log and survives
        // the app being killed; only a power cut may lose the last few commits.
        if (rc == SQLITE_OK) rc = RunOne(db, "PRAGMA journal_mode=WAL");
        if (rc == SQLITE_OK) rc = RunOne(db, "PRAGMA synchronous=NORMAL");
        if (rc != SQLITE_OK) {
            SetWhy(why, ErrorOf(db, rc));
            CloseDb(db);
            return Classify(rc);
        }
    }
    *out = db;
    return Status::Ok;
}

// A row as the game understands it; rows written by something else that do not
// fit their declared type are skipped, so they read as the caller's default.
std::optional<KeyValueStore::Entry> ReadRow(sqlite3_stmt* st) {
    auto* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    if (!key) return std::nullopt;
    std::string name(key, size_t(sqlite3_column_bytes(st, 0)));
    int kind = sqlite3_column_type(st, 2);
    switch (sqlite3_column_int(st, 1)) {
    case int(KeyValueStore::Type::Int): {
        if (kind != SQLITE_INTEGER) return std::nullopt;
        sqlite3_int64 v = sqlite3_column_int64(st, 2);
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
        return KeyValueStore::Entry{std::move(name), int32_t(v)};
    }
    case int(KeyValueStore::Type::Float): {
        if (kind == SQLITE_INTEGER || kind == SQLITE_FLOAT)
            return KeyValueStore::Entry{std::move(name), float(sqlite3_column_double(st, 2))};
        if (kind == SQLITE_TEXT) {
            // NaN cannot be a REAL in SQLite, so it is written as text.
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
            char* end = nullptr;
            errno = 0;
            float v = std::strtof(text, &end);
            if (end == text || *end != '\0') return std::nullopt;
            return KeyValueStore::Entry{std::move(name), v};
        }
        return std::nullopt;
    }
    case int(KeyValueStore::Type::Text): {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        if (!text) return std::nullopt;
        return KeyValueStore::Entry{std::move(name), std::string(text, size_t(sqlite3_column_bytes(st, 2)))};
    }
    default: return std::nullopt;
    }
}

// Reads every usable row; the status says whether the table could be read at all.
template <typename Sink> Status ReadRows(sqlite3* db, Sink&& sink, std::string* why) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        SetWhy(why, ErrorOf(db, rc));
        // A prefs table without these columns is not ours to write into.
        return (rc & 0xff) == SQLITE_ERROR ? Status::Damaged : Classify(rc);
    }
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        if (auto row = ReadRow(st)) sink(std::move(*row));
    if (rc != SQLITE_DONE) SetWhy(why, ErrorOf(db, rc));
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? Status::Ok : Classify(rc);
}

// A file: URI that opens the database without locks or journal, for reading what a
// read-only place still holds.
std::string ImmutableUri(const std::filesystem::path& file) {
    std::string path = std::filesystem::absolute(file).string();
    std::string uri = "file:";
    static const char* hex = "0123456789ABCDEF";
    for (unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#' || c < 0x21 || c >= 0x7f) {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        } else {
            uri += char(c);
        }
    }
    return uri + "?immutable=1";
}

void RemoveDatabaseFiles(const std::filesystem::path& file) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(file.string() + suffix, ec);
}

bool CopyDb(sqlite3* src, const std::filesystem::path& to, std::string* why) {
    RemoveDatabaseFiles(to);
    sqlite3* dst = nullptr;
    int rc = OpenDb(to.string(), kStoreFlags, &dst);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(dst, "main", src, "main");
        if (!backup) {
            rc = sqlite3_errcode(dst);
        } else {
            rc = sqlite3_backup_step(backup, -1);
            int finish = sqlite3_backup_finish(backup);
            rc = rc == SQLITE_DONE ? finish : rc;
        }
    }
    // The copy is a single self-contained file.
    if (rc == SQLITE_OK) rc = RunOne(dst, "PRAGMA journal_mode=DELETE");
    if (rc != SQLITE_OK) SetWhy(why, ErrorOf(dst, rc));
    if (dst && sqlite3_close(dst) != SQLITE_OK) {
        sqlite3_close_v2(dst);
        rc = SQLITE_ERROR;
    }
    if (rc != SQLITE_OK) RemoveDatabaseFiles(to);
    return rc == SQLITE_OK;
}

} // namespace

SqliteStore::SqliteStore(std::filesystem::path path) : path_(std::move(path)) {}

SqliteStore::~SqliteStore() {
    Flush();
    Close();
}

void SqliteStore::Close() {
    checkpointer_.reset(); // its thread and connection go before ours
    for (sqlite3_stmt** st : {&upsert_, &erase_, &clear_, &begin_, &commit_}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    CloseDb(db_);
    inTransaction_ = false;
}

void SqliteStore::StartCheckpoints() {
    // The hook takes the place of SQLite's automatic checkpoint, which would run inside a commit.
    sqlite3_wal_hook(db_, &SqliteStore::OnCommit, this);
    checkpointer_ = std::make_unique<WalCheckpointer>(path_);
}

int SqliteStore::OnCommit(void* self, sqlite3* db, const char*, int logPages) {
    auto* store = static_cast<SqliteStore*>(self);
    if (logPages >= LOG_LIMIT_PAGES) {
        // Only a long burst of back-to-back commits gets here: the log starts over at the
        // next transaction once this copy is complete.
        sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    } else if (logPages >= CHECKPOINT_PAGES && store->checkpointer_) {
        store->checkpointer_->Request();
    }
    return SQLITE_OK;
}

bool SqliteStore::WaitForCheckpoint(std::chrono::milliseconds timeout) const {
    if (!checkpointer_) return false;
    checkpointer_->Request();
    return checkpointer_->WaitUntilCaughtUp(timeout);
}

bool SqliteStore::Prepare() {
    auto prepare = [this](const char* sql, sqlite3_stmt** st) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, st, nullptr) == SQLITE_OK;
    };
    return prepare(kUpsertSql, &upsert_) && prepare("DELETE FROM prefs WHERE key = ?1", &erase_) &&
           prepare("DELETE FROM prefs", &clear_) && prepare("BEGIN IMMEDIATE", &begin_) && prepare("COMMIT", &commit_);
}

SqliteStore::OpenStatus SqliteStore::Load(bool skipPending, std::string* why) {
    if (skipPending && pendingClear_) return Status::Ok; // this run deleted everything that was there
    return ReadRows(
        db_,
        [&](Entry&& row) {
            if (skipPending && pending_.find(row.first) != pending_.end()) return;
            values_.insert_or_assign(std::move(row.first), std::move(row.second));
        },
        why);
}

SqliteStore::OpenStatus SqliteStore::Open(std::string* why) {
    Close();
    values_.clear();
    pending_.clear();
    pendingClear_ = false;
    healthy_ = false;
    std::string reason;
    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);

    // The check runs on a read-only connection first, so that a damaged file and its
    // log are kept exactly as they are: a writing connection could replay or reset the log.
    Status s = Status::Ok;
    if (std::filesystem::file_size(path_, ec) > 0 && !ec) s = Check(path_, &reason);
    damaged_ = s == Status::Damaged;
    if (damaged_) return SetWhy(why, reason), s;
    s = ConnectStore(path_, &db_, &reason);
    if (s == Status::Ok && sqlite3_db_readonly(db_, "main")) {
        s = Status::Unavailable;
        reason = "the file is read-only";
        if (Load(false, nullptr) != Status::Ok) values_.clear();
    } else if (s == Status::Ok) {
        s = Load(false, &reason);
        if (s == Status::Ok && !Prepare()) {
            s = Status::Unavailable;
            reason = sqlite3_errmsg(db_);
        }
        if (s == Status::Ok) {
            healthy_ = true;
            StartCheckpoints();
            return s;
        }
    }
    if (s == Status::Damaged) {
        values_.clear();
        damaged_ = true;
    }
    Close();
    if (s == Status::Unavailable && values_.empty()) {
        // Keep playing with what the file holds even where nothing may be written.
        sqlite3* db = nullptr;
        if (OpenDb(ImmutableUri(path_), kReadFlags | SQLITE_OPEN_URI, &db) == SQLITE_OK)
            ReadRows(
                db, [&](Entry&& row) { values_.insert_or_assign(std::move(row.first), std::move(row.second)); },
                nullptr);
        CloseDb(db);
    }
    lastProblem_ = reason;
    SetWhy(why, reason);
    return s;
}

int32_t SqliteStore::GetInt(std::string_view key, int32_t def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
    return def;
}

float SqliteStore::GetFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return def;
}

std::string SqliteStore::GetString(std::string_view key, std::string_view def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(def);
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(def);
}

bool SqliteStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SqliteStore::SetInt(std::string_view key, int32_t value) { Put(key, value); }
void SqliteStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void SqliteStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void SqliteStore::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end())
        it = values_.emplace(std::string(key), std::move(value)).first;
    else
        it->second = std::move(value);
    if (pending_.find(key) == pending_.end()) pending_.emplace(key);
    if (healthy_ && !(EnsureTransaction() && WriteRow(it->first, it->second))) Fail("write to");
}

void SqliteStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    if (pending_.find(key) == pending_.end()) pending_.emplace(key);
    if (!healthy_) return;
    if (!EnsureTransaction()) return Fail("write to");
    sqlite3_bind_text(erase_, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    if (!Step(erase_)) Fail("write to");
}

void SqliteStore::DeleteAll() {
    values_.clear();
    pending_.clear();
    pendingClear_ = true;
    if (healthy_ && !(EnsureTransaction() && Step(clear_))) Fail("write to");
}

bool SqliteStore::WriteRow(const std::string& key, const Value& value) {
    sqlite3_bind_text(upsert_, 1, key.data(), int(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, int(TypeOf(value)));
    if (auto* i = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(upsert_, 3, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
        if (std::isnan(*f))
            sqlite3_bind_text(upsert_, 3, "NaN", 3, SQLITE_STATIC);
        else
            sqlite3_bind_double(upsert_, 3, double(*f));
    } else {
        const auto& s = std::get<std::string>(value);
        sqlite3_bind_text(upsert_, 3, s.data(), int(s.size()), SQLITE_STATIC);
    }
    bool ok = Step(upsert_);
    sqlite3_clear_bindings(upsert_);
    return ok;
}

bool SqliteStore::EnsureTransaction() {
    if (inTransaction_) return true;
    inTransaction_ = Step(begin_);
    return inTransaction_;
}

bool SqliteStore::Step(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

void SqliteStore::Fail(const char* what) {
    std::string reason = db_ ? sqlite3_errmsg(db_) : "the file is not open";
    if (db_ && !sqlite3_get_autocommit(db_)) RunOne(db_, "ROLLBACK");
    inTransaction_ = false;
    healthy_ = false;
    if (reason != lastProblem_) {
        LogWarning("cannot " + std::string(what) + " the store " + path_.string() + " (" + reason +
                   "); playing on from memory and trying again at the next save");
        lastProblem_ = reason;
    }
}

bool SqliteStore::Flush() {
    if (!healthy_) return Reconnect();
    if (!inTransaction_) return true;
    if (!Step(commit_)) {
        Fail("save");
        return false;
    }
    inTransaction_ = false;
    pending_.clear();
    pendingClear_ = false;
    ++commits_;
    return true;
}

bool SqliteStore::Reconnect() {
    if (damaged_) return false;
    Close();
    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    std::string reason;
    Status s = ConnectStore(path_, &db_, &reason);
    if (s == Status::Ok && sqlite3_db_readonly(db_, "main")) {
        s = Status::Unavailable;
        reason = "the file is read-only";
    }
    // Whatever the file holds that this run has not changed is still the player's.
    if (s == Status::Ok) s = Load(true, &reason);
    if (s == Status::Ok && !Prepare()) {
        s = Status::Unavailable;
        reason = sqlite3_errmsg(db_);
    }
    if (s != Status::Ok) {
        Close();
        if (reason != lastProblem_) {
            LogWarning("cannot save the store " + path_.string() + " (" + reason +
                       "); playing on from memory and trying again at the next save");
            lastProblem_ = reason;
        }
        return false;
    }
    bool ok = EnsureTransaction() && (!pendingClear_ || Step(clear_));
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        auto v = values_.find(*it);
        if (v != values_.end()) {
            ok = WriteRow(v->first, v->second);
        } else {
            sqlite3_bind_text(erase_, 1, it->data(), int(it->size()), SQLITE_STATIC);
            ok = Step(erase_);
        }
    }
    if (!ok || !Step(commit_)) {
        Fail("save");
        return false;
    }
    inTransaction_ = false;
    pending_.clear();
    pendingClear_ = false;
    healthy_ = true;
    ++commits_;
    StartCheckpoints();
    if (!lastProblem_.empty()) LogInfo("the store " + path_.string() + " is being saved again");
    lastProblem_.clear();
    return true;
}

std::vector<KeyValueStore::Entry> SqliteStore::Entries() const {
    std::vector<Entry> out(values_.begin(), values_.end());
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.first < b.first; });
    return out;
}

SqliteStore::OpenStatus SqliteStore::Check(const std::filesystem::path& file, std::string* why) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        SetWhy(why, "no such file");
        return Status::Unavailable;
    }
    sqlite3* db = nullptr;
    int rc = OpenDb(file.string(), kReadFlags, &db);
    Status s = rc == SQLITE_OK ? IntegrityCheck(db, why) : Classify(rc);
    if (rc != SQLITE_OK) SetWhy(why, ErrorOf(db, rc));
    bool exists = false;
    if (s == Status::Ok) s = HasPrefs(db, &exists, why);
    if (s == Status::Ok && !exists) {
        // The game makes its table the moment it makes the file.
        SetWhy(why, "the prefs table is missing");
        s = Status::Damaged;
    }
    if (s == Status::Ok) s = PrefsTakesWrites(db, why);
    if (s == Status::Ok)
        s = ReadRows(
            db, [](Entry&&) {}, why);
    CloseDb(db);
    return s;
}

bool SqliteStore::Copy(const std::filesystem::path& from, const std::filesystem::path& to, std::string* why) {
    sqlite3* src = nullptr;
    int rc = OpenDb(from.string(), kReadFlags, &src);
    bool ok = rc == SQLITE_OK;
    if (!ok)
        SetWhy(why, ErrorOf(src, rc));
    else
        ok = CopyDb(src, to, why);
    CloseDb(src);
    return ok;
}

bool SqliteStore::BackupTo(const std::filesystem::path& to, std::string* why) const {
    if (!db_) {
        SetWhy(why, "the store is not open");
        return false;
    }
    return CopyDb(db_, to, why);
}

std::unique_ptr<MemoryStore> SqliteStore::ReadOnly(const std::filesystem::path& file, std::string* why) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        SetWhy(why, "no such file");
        return nullptr;
    }
    auto out = std::make_unique<MemoryStore>();
    auto sink = [&](Entry&& row) {
        std::visit(
            [&](auto&& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int32_t>)
                    out->SetInt(row.first, v);
                else if constexpr (std::is_same_v<T, float>)
                    out->SetFloat(row.first, v);
                else
                    out->SetString(row.first, v);
            },
            row.second);
    };
    sqlite3* db = nullptr;
    int rc = OpenDb(file.string(), kReadFlags, &db);
    Status s = rc == SQLITE_OK ? ReadRows(db, sink, why) : Classify(rc);
    if (rc != SQLITE_OK) SetWhy(why, ErrorOf(db, rc));
    CloseDb(db);
    if (s == Status::Unavailable) {
        // A folder we may not write to still lets us read the file as it stands.
        out->DeleteAll();
        db = nullptr;
        rc = OpenDb(ImmutableUri(file), kReadFlags | SQLITE_OPEN_URI, &db);
        s = rc == SQLITE_OK ? ReadRows(db, sink, nullptr) : Status::Unavailable;
        CloseDb(db);
    }
    return s == Status::Ok ? std::move(out) : nullptr;
}

} // namespace engine

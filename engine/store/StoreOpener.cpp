#include "engine/store/StoreOpener.h"

#include "engine/core/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace engine {

namespace fs = std::filesystem;

namespace {

fs::path WithSuffix(const fs::path& file, const std::string& suffix) { return fs::path(file.string() + suffix); }

std::string TimeStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

} // namespace

fs::path StoreOpener::DefaultPath() {
    // Relative values are to be ignored, as the XDG base directory rules say.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    fs::path base;
    if (xdg && *xdg && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* pw = getpwuid(getuid());
            home = pw ? pw->pw_dir : nullptr;
        }
        base = home && *home ? fs::path(home) / ".local" / "share" : fs::current_path();
    }
    return base / "tolvane" / "store.db";
}

fs::path StoreOpener::BackupPath(const fs::path& file, int n) { return WithSuffix(file, ".bak" + std::to_string(n)); }

bool StoreOpener::HasBackup(const fs::path& file) {
    std::error_code ec;
    for (int n = 1; n <= BACKUP_COUNT; ++n)
        if (fs::file_size(BackupPath(file, n), ec) > 0 && !ec) return true;
    return false;
}

fs::path StoreOpener::KeepAside(const fs::path& file) {
    std::string stamp = TimeStamp();
    fs::path aside = WithSuffix(file, ".corrupt-" + stamp);
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec) || fs::exists(WithSuffix(aside, "-wal"), ec); ++n)
        aside = WithSuffix(file, ".corrupt-" + stamp + "-" + std::to_string(n));
    // A missing file may still have left its log behind (a kill between the renames below).
    if (fs::exists(file, ec)) fs::rename(file, aside, ec);
    if (ec) return {};
    // The log belongs to the file it was written for; it must not be replayed into a restored one.
    for (const char* part : {"-wal", "-shm"}) {
        fs::path from = WithSuffix(file, part);
        if (fs::exists(from, ec)) {
            fs::rename(from, WithSuffix(aside, part), ec);
            if (ec) fs::remove(from, ec);
        }
    }
    return aside;
}

fs::path StoreOpener::RestoreBackup(const fs::path& file) {
    for (int n = 1; n <= BACKUP_COUNT; ++n) {
        fs::path backup = BackupPath(file, n);
        std::error_code ec;
        if (!fs::exists(backup, ec)) continue;
        std::string why;
        if (SqliteStore::Check(backup, &why) != SqliteStore::OpenStatus::Ok) {
            LogWarning("the backup " + backup.string() + " is not usable either (" + why + ")");
            continue;
        }
        fs::path temp = WithSuffix(file, ".restoring");
        if (!SqliteStore::Copy(backup, temp, &why)) {
            LogWarning("cannot copy the backup " + backup.string() + " (" + why + ")");
            continue;
        }
        fs::rename(temp, file, ec);
        if (ec) {
            LogWarning("cannot put the backup " + backup.string() + " in place (" + ec.message() + ")");
            fs::remove(temp, ec);
            continue;
        }
        return backup;
    }
    return {};
}

bool StoreOpener::RotateBackups(const SqliteStore& store) {
    const fs::path& file = store.Path();
    // An empty store (a new player, a reset game, or one that lost its keys some way we did
    // not catch) is never backed up: it would push a backup that still holds a game out.
    if (store.Entries().empty()) return true;
    fs::path temp = WithSuffix(file, ".bak-new");
    std::string why;
    if (!store.BackupTo(temp, &why)) {
        LogWarning("cannot back up the store " + file.string() + " (" + why + "); the older backups are kept");
        return false;
    }
    std::error_code ec;
    for (int n = BACKUP_COUNT - 1; n >= 1; --n)
        if (fs::exists(BackupPath(file, n), ec)) fs::rename(BackupPath(file, n), BackupPath(file, n + 1), ec);
    fs::rename(temp, BackupPath(file, 1), ec);
    if (ec) {
        LogWarning("cannot back up the store " + file.string() + " (" + ec.message() + ")");
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

std::unique_ptr<SqliteStore> StoreOpener::Open(const fs::path& file) {
    auto store = std::make_unique<SqliteStore>(file);
    std::string why;
    std::error_code ec;
    const bool missing = !fs::exists(file, ec) && !ec;
    const bool empty = !missing && fs::is_regular_file(file, ec) && fs::file_size(file, ec) == 0 && !ec;
    SqliteStore::OpenStatus status = SqliteStore::OpenStatus::Damaged;
    if ((missing || empty) && HasBackup(file)) {
        // Backups exist only once a game was saved: a store that is gone or emptied now has
        // lost that game (or a restore was cut short), it is not a new player.
        why = missing ? "the file is missing" : "the file is empty";
    } else {
        // A zero-length file without backups is what a kill during the very first start leaves.
        status = store->Open(&why);
    }
    if (status == SqliteStore::OpenStatus::Damaged) {
        // A missing file may have left only its log behind: that belongs to no file any more.
        fs::path aside = KeepAside(file);
        if (missing) {
            LogError("the store " + file.string() + " is missing but has backups");
        } else if (aside.empty()) {
            LogError("the store " + file.string() + " is damaged (" + why +
                     ") and cannot be moved aside; playing from memory without saving");
            return store;
        } else {
            LogError("the store " + file.string() + " is damaged (" + why + "); it is kept as " + aside.string());
        }
        fs::path backup = RestoreBackup(file);
        if (backup.empty())
            LogError("no usable backup of the store; starting with a new one");
        else
            LogWarning("restored the store from the backup " + backup.string());
        status = store->Open(&why);
    }
    switch (status) {
    case SqliteStore::OpenStatus::Ok: RotateBackups(*store); break;
    case SqliteStore::OpenStatus::Damaged:
        LogError("the store " + file.string() + " is still damaged (" + why + "); playing from memory without saving");
        break;
    case SqliteStore::OpenStatus::Unavailable:
        LogWarning("cannot write the store " + file.string() + " (" + why +
                   "); playing on from memory and trying again at the next save");
        break;
    }
    return store;
}

} // namespace engine

#pragma once
#include "engine/store/SqliteStore.h"

#include <filesystem>
#include <memory>

namespace engine {

// Opens the game's store file at start-up and deals with what can be wrong with it,
// so that a damaged file never stops the game and is never silently thrown away:
// a damaged file, or one that is empty or gone while backups exist, is kept aside
// as `<file>.corrupt-<time>` (with its -wal/-shm) and the newest good backup takes
// its place. Every successful open refreshes the backups `<file>.bak1` (newest) to `<file>.bak3`.
class StoreOpener {
public:
    static constexpr int BACKUP_COUNT = 3;

    // Always returns a usable store; problems are reported on stderr.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& file);

    // $XDG_DATA_HOME/tolvane/store.db, else ~/.local/share/tolvane/store.db.
    static std::filesystem::path DefaultPath();
    static std::filesystem::path BackupPath(const std::filesystem::path& file, int n);

    // Renames the file (and its -wal/-shm) to `<file>.corrupt-<time>`; returns the new name, empty on failure.
    static std::filesystem::path KeepAside(const std::filesystem::path& file);
    // Copies the newest backup that passes its check over `file`; returns its path, empty when none does.
    static std::filesystem::path RestoreBackup(const std::filesystem::path& file);
    // Writes a fresh `<file>.bak1` from the open store and shifts the older ones down;
    // an empty store is not backed up.
    static bool RotateBackups(const SqliteStore& store);
    // Whether any non-empty backup file of `file` exists (checked or not).
    static bool HasBackup(const std::filesystem::path& file);
};

} // namespace engine

#pragma once
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace engine {

// Copies a WAL database's log back into its file on a thread and connection of its own,
// so that the game's commits never pay for it. Its checkpoints are PASSIVE: they take no
// lock a writer waits for and stop short of frames still in use; a checkpoint that fails
// or stops short is tried again a little later, and until then the frames stay safe in
// the log. The owner asks for a checkpoint with Request() (from the writer's wal hook)
// and stops the thread with Stop(), or by destroying it, before closing its own connection.
class WalCheckpointer {
public:
    explicit WalCheckpointer(std::filesystem::path file);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Wakes the thread for a checkpoint; cheap enough to call from a commit.
    void Request();
    // Finishes the checkpoint under way, closes the connection and joins the thread.
    void Stop();
    // Waits until the log has been copied back completely (for tests and tools); false if
    // that did not happen within the timeout.
    bool WaitUntilCaughtUp(std::chrono::milliseconds timeout);

private:
    void Run();
    // One PASSIVE checkpoint; true when every frame in the log reached the database file.
    bool Checkpoint();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr; // used on the thread only
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable caughtUpChanged_;
    bool requested_ = false;
    bool stopping_ = false;
    bool caughtUp_ = true;
    std::thread thread_;
};

} // namespace engine

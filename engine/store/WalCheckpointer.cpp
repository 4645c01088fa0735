#include "engine/store/WalCheckpointer.h"

#include <sqlite3.h>

#include <algorithm>

namespace engine {

namespace {

// How soon a checkpoint that failed or stopped short is tried again: soon at first, less
// and less often while it keeps failing (a full disk), never idle while frames wait.
constexpr std::chrono::milliseconds kFirstRetry{100};
constexpr std::chrono::milliseconds kLongestRetry{10000};

} // namespace

WalCheckpointer::WalCheckpointer(std::filesystem::path file) : file_(std::move(file)) {
    thread_ = std::thread([this] { Run(); });
}

WalCheckpointer::~WalCheckpointer() { Stop(); }

void WalCheckpointer::Request() {
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
        caughtUp_ = false;
    }
    wake_.notify_one();
}

void WalCheckpointer::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

bool WalCheckpointer::WaitUntilCaughtUp(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return caughtUpChanged_.wait_for(lock, timeout, [this] { return caughtUp_ || stopping_; }) && caughtUp_;
}

void WalCheckpointer::Run() {
    std::unique_lock lock(mutex_);
    std::chrono::milliseconds retryAfter{0};
    while (true) {
        auto woken = [this] { return stopping_ || requested_; };
        if (retryAfter.count() > 0)
            wake_.wait_for(lock, retryAfter, woken);
        else
            wake_.wait(lock, woken);
        if (stopping_) break;
        requested_ = false;
        lock.unlock();
        bool done = Checkpoint();
        lock.lock();
        retryAfter =
            done ? std::chrono::milliseconds{0} : std::min(kLongestRetry, std::max(kFirstRetry, retryAfter * 2));
        caughtUp_ = done && !requested_;
        caughtUpChanged_.notify_all();
    }
    lock.unlock();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool WalCheckpointer::Checkpoint() {
    if (!db_) {
        // Never creates the file: one that is gone has nothing to copy back.
        int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        // Copying back syncs the log before the file and the file before the log may be
        // reused, as the game's own connection would.
        if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_close_v2(db_);
            db_ = nullptr;
            return false;
        }
    }
    int logFrames = 0, copiedFrames = 0;
    int rc = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames);
    return rc == SQLITE_OK && copiedFrames >= logFrames;
}

} // namespace engine

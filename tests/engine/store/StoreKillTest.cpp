// The store under SIGKILL: a child writes as fast as it can and is killed at random
// moments, again and again on the same file. After each kill the file must be intact
// and hold every flushed write the child had seen return.
#include "StoreTestSupport.h"
#include "engine/store/SqliteStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <map>
#include <random>
#include <sstream>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path WriterProgram() { return fs::read_symlink("/proc/self/exe").parent_path() / "store_kill_writer"; }

// Starts the writer and kills it `delay` after it started, or, with `afterFirstFlush`,
// that long after its first acknowledged flush; returns everything it printed.
std::string RunAndKill(const fs::path& file, uint32_t seed, int32_t base, std::chrono::microseconds delay,
                       bool afterFirstFlush) {
    int fds[2];
    if (pipe(fds) != 0) return "<pipe failed>";
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        std::string program = WriterProgram().string();
        std::string seedText = std::to_string(seed), baseText = std::to_string(base);
        execl(program.c_str(), program.c_str(), file.c_str(), seedText.c_str(), baseText.c_str(), nullptr);
        _exit(127);
    }
    close(fds[1]);
    std::string out;
    char buf[4096];
    if (afterFirstFlush) {
        pollfd p{fds[0], POLLIN, 0};
        while (out.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0) {
            ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            out.append(buf, size_t(n));
        }
    }
    usleep(useconds_t(delay.count()));
    kill(pid, SIGKILL);
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFSIGNALED(status)) out += "<writer ended on its own: " + std::to_string(WEXITSTATUS(status)) + ">";
    return out;
}

TEST(StoreKill, FlushedWritesSurviveRepeatedSigkill) {
    ASSERT_TRUE(fs::exists(WriterProgram())) << WriterProgram();
    storetest::TempDir dir;
    auto file = dir / "store.db";
    std::mt19937 rng(20261223);
    std::map<std::string, int32_t> acknowledged; // the largest flushed value per key
    const auto start = std::chrono::steady_clock::now();
    int kills = 0;
    size_t acks = 0;
    int runsWithFlushes = 0;
    // A fixed number of kills, however long they take: a slow or busy machine (the sanitizer build on
    // two cores) only takes longer, it never tests less.
    constexpr int kKills = 100;
    while (kills < kKills) {
        // Every third kill lands while the store may still be opening or backing up,
        // the others while it is busy writing.
        bool early = kills % 3 == 0;
        auto delay = std::chrono::microseconds(rng() % (early ? 15000 : 5000));
        std::string out = RunAndKill(file, rng(), kills * 1000000, delay, !early);
        ++kills;
        if (out.find('\n') != std::string::npos) ++runsWithFlushes;
        ASSERT_EQ(out.find('<'), std::string::npos) << out;
        std::istringstream lines(out);
        std::string key;
        int64_t value = 0;
        while (lines >> key >> value) {
            acknowledged[key] = std::max<int32_t>(acknowledged[key], int32_t(value));
            ++acks;
        }

        ASSERT_EQ(storetest::Sql(file, "PRAGMA integrity_check"), "ok") << "after kill " << kills;
        engine::SqliteStore s(file);
        ASSERT_EQ(s.Open(), engine::SqliteStore::OpenStatus::Ok) << "after kill " << kills;
        for (const auto& [k, v] : acknowledged) {
            int32_t stored = k[0] == 't' ? std::stoi(s.GetString(k, "-1")) : s.GetInt(k, -1);
            ASSERT_GE(stored, v) << k << " after kill " << kills;
        }
    }
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(runsWithFlushes, kills / 2) << "most kills must come while the writer is writing";
    std::printf("%d kills (%d while writing), %zu acknowledged flushes, %lld ms\n", kills, runsWithFlushes, acks,
                (long long)std::chrono::duration_cast<std::chrono::milliseconds>(took).count());
}

} // namespace

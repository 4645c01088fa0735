#pragma once
// Small helpers the store tests share: a private folder per test and raw SQLite access
// to look at a store file the way an outside tool would.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace storetest {

namespace fs = std::filesystem;

// A folder of its own for one test, removed afterwards.
class TempDir {
public:
    TempDir() {
        static int counter = 0;
        path_ =
            fs::temp_directory_path() / ("tolvane-store-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

inline std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Runs SQL on a store file outside the game; returns the first column of the first row.
inline std::string Sql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string first = "<error>";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            int rc = sqlite3_step(st);
            if (rc == SQLITE_ROW) {
                auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                first = text ? text : "<null>";
            } else if (rc == SQLITE_DONE) {
                first = "";
            } else {
                first = std::string("<error> ") + sqlite3_errmsg(db);
            }
            sqlite3_finalize(st);
        } else {
            first = std::string("<error> ") + sqlite3_errmsg(db);
        }
    }
    sqlite3_close(db);
    return first;
}

} // namespace storetest

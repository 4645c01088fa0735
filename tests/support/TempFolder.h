/*
 * Ties a scratch directory's lifetime to an object: the constructor derives a path from the
 * running test and creates it empty, and the destructor deletes the tree.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace tolvane::test {

// A fresh folder for one test, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps concurrent runs of one test apart; two instances within the same
        // test would get the same path.
        path_ = std::filesystem::temp_directory_path() /
                ("tolvane-" + std::string(info ? info->test_suite_name() : "t") + "-" +
                 std::string(info ? info->name() : "x") + "-" + std::to_string(::getpid()));
        // Process ids get reused, so leftovers from a run that never reached its destructor are
        // cleared first.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The error_code overload reports failure without throwing filesystem_error, which would
        // terminate the program if it escaped a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace tolvane::test

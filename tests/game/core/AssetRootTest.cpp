#include "game/core/AssetRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace tolvane {
namespace {

// Restores the variable and the found folder whatever a test did.
class AssetRootTest : public ::testing::Test {
protected:
    void TearDown() override {
        unsetenv(AssetRoot::ENVIRONMENT_VARIABLE);
        AssetRoot::Forget();
    }
};

TEST_F(AssetRootTest, TheVariableNamesTheFolder) {
    setenv(AssetRoot::ENVIRONMENT_VARIABLE, "/opt/elsewhere/data", 1);
    AssetRoot::Forget();
    EXPECT_EQ(AssetRoot::Dir(), "/opt/elsewhere/data");
    EXPECT_EQ(AssetRoot::Path("i18n/strings.tsv"), "/opt/elsewhere/data/i18n/strings.tsv");
}

TEST_F(AssetRootTest, WithoutItTheDataBesideTheBinaryIsFound) {
    // An empty variable counts as unset; the test binary finds the build tree's data link.
    setenv(AssetRoot::ENVIRONMENT_VARIABLE, "", 1);
    AssetRoot::Forget();
    EXPECT_TRUE(std::filesystem::is_regular_file(AssetRoot::Path("i18n/strings.tsv"))) << AssetRoot::Dir();
    EXPECT_TRUE(std::filesystem::path(AssetRoot::Dir()).is_absolute()) << AssetRoot::Dir();
}

} // namespace
} // namespace tolvane

/*
 * Takes one key through missing, text, integer and deleted, checking that a reader of the wrong
 * type gets the default it passed.
 */
#include "engine/store/MemoryStore.h"

#include <gtest/gtest.h>

using engine::MemoryStore;

TEST(MemoryStore, MissingOrOtherTypedKeyReadsAsDefault) {
    MemoryStore s;
    EXPECT_EQ(s.GetInt("a", 7), 7);
    s.SetString("a", "text");
    EXPECT_EQ(s.GetInt("a", 7), 7);
    EXPECT_FLOAT_EQ(s.GetFloat("a", 1.5f), 1.5f);
    EXPECT_EQ(s.GetString("a"), "text");
    s.SetInt("a", 3);
    EXPECT_EQ(s.GetInt("a"), 3);
    EXPECT_EQ(s.GetString("a", "d"), "d");
    s.DeleteKey("a");
    EXPECT_FALSE(s.HasKey("a"));
}

#pragma once
#include "engine/core/Clocks.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"

#include <gtest/gtest.h>

// A fresh in-memory store and a hand-set wall clock for each test, uninstalled afterwards.
class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetPrefs(&store);
        engine::SetWallClock(&clock);
    }
    void TearDown() override {
        engine::SetPrefs(nullptr);
        engine::SetWallClock(nullptr);
    }

    engine::MemoryStore store;
    engine::ManualWallClock clock{1'700'000'000'000};
};

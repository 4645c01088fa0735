/*
 * Gives a text test its own in-memory store and a small translation table held by the engine's
 * static state. Setup installs the store, resets the localization, loads the table and selects
 * English. Teardown undoes this, so nothing leaks into the next test.
 */
#pragma once
#include "engine/i18n/Localization.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"

#include <gtest/gtest.h>

// A fresh store and a small text table with one-letter time abbreviations.
class TextFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetPrefs(&store);
        engine::Localization::Reset();
        ASSERT_TRUE(engine::Localization::Table().LoadTsv(
            "key\tEnglish\tGerman\tSpanish\tPolish\n"
            "time/abbr/day\td\tT\td\td\n"
            "time/abbr/hour\th\tStd\th\tgodz\n"
            "time/abbr/minute\tm\tMin\tmin\tmin\n"
            "time/abbr/second\ts\tSek\ts\ts\n"
            "time/abbr/withNumber\t{0}{1}\t{0} {1}\t{0} {1}\t{0} {1}\n"
            "lvl\tLvl {0}\tLvl. {0}\tNv. {0}\tPoz. {0}\n"
            "dragonIsTired\t{0} is tired\t{0} ist müde\t{0} está cansado\t{0} jest zmęczony\n"
            "broken\tLvl {1\tLvl {1\tLvl {1\tLvl {1\n"));
        engine::Localization::SetCurrentLanguage("English");
    }
    void TearDown() override {
        // The store is a member, so the global pointer to it has to be cleared before the fixture
        // is destroyed.
        engine::Localization::Reset();
        engine::SetPrefs(nullptr);
    }
    engine::MemoryStore store;
};

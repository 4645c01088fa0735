#pragma once
#include "engine/i18n/Localization.h"
#include "game/core/LanguageSettings.h"
#include "support/GameFixture.h"

namespace tolvane::test {

// The game fixture with the shipped translations loaded in English, for tests that read shown texts.
class EnglishGameFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Localization::Reset();
        ASSERT_TRUE(LanguageSettings::LoadTexts());
        engine::Localization::SetCurrentLanguage("English");
    }
    void TearDown() override {
        engine::Localization::Reset();
        GameFixture::TearDown();
    }
};

} // namespace tolvane::test

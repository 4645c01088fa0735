// The store's reading and writing rules, checked against both the in-memory store
// and the SQLite one (fresh, and again after the file has been closed and reopened).
#include "StoreTestSupport.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using engine::KeyValueStore;
using engine::MemoryStore;
using engine::SqliteStore;

namespace {

// How a store under test is made and, for a durable one, closed and opened again.
struct MemoryKind {
    std::unique_ptr<MemoryStore> Make(const storetest::TempDir&) { return std::make_unique<MemoryStore>(); }
    // Nothing in memory could be read back by a second store, so the same one is handed back and
    // the checks after reopening run on it again.
    std::unique_ptr<MemoryStore> Reopen(std::unique_ptr<MemoryStore> s, const storetest::TempDir&) { return s; }
};
struct SqliteKind {
    std::unique_ptr<SqliteStore> Make(const storetest::TempDir& dir) {
        // The name is fixed, so a second Make in the same folder opens the file the first one
        // wrote.
        auto s = std::make_unique<SqliteStore>(dir / "store.db");
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value and this
        // function must return the store.
        EXPECT_EQ(s->Open(), SqliteStore::OpenStatus::Ok);
        return s;
    }
    std::unique_ptr<SqliteStore> Reopen(std::unique_ptr<SqliteStore> s, const storetest::TempDir& dir) {
        EXPECT_TRUE(s->Flush());
        // The old store is destroyed before Make opens the file, so the new one has to read its
        // values from disk.
        s.reset();
        return Make(dir);
    }
};

// Gives each test a fresh folder and store of the kind under test. Member order matters: the
// store's initialiser uses dir and kind, so both must be declared first, and destruction in
// reverse order closes the store before its folder goes.
template <typename Kind> class KeyValueStoreSemantics : public ::testing::Test {
protected:
    storetest::TempDir dir;
    Kind kind;
    // decltype does not run Make, it only takes its return type, so the store is opened once.
    decltype(kind.Make(dir)) store = kind.Make(dir);
    // For SQLite this destroys the old store, so a reference taken from *store earlier dangles;
    // tests fetch it again after each call.
    void Reopen() { store = kind.Reopen(std::move(store), dir); }
};

using Kinds = ::testing::Types<MemoryKind, SqliteKind>;
TYPED_TEST_SUITE(KeyValueStoreSemantics, Kinds);

// Every reader against every kind of stored value: only the matching type reads back.
TYPED_TEST(KeyValueStoreSemantics, ReadsOnlyTheTypeThatIsStored) {
    auto& s = *this->store;
    s.SetInt("i", 42);
    s.SetFloat("f", 2.5f);
    s.SetString("t", "seven");
    for (bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "after reopening" : "before reopening");
        // Fetched anew in each pass, because the Reopen at the end of the loop may have replaced
        // the store.
        auto& st = *this->store;
        struct Row {
            const char* key;
            int32_t i;
            float f;
            const char* t;
        };
        // Each row gives what the three readers return for one key. The defaults differ from the
        // stored values, so a conversion would show: "i" read as a float must give -1, not 42.
        const Row rows[] = {
            {"i", 42, -1.0f, "def"},
            {"f", -1, 2.5f, "def"},
            {"t", -1, -1.0f, "seven"},
            {"missing", -1, -1.0f, "def"},
        };
        for (const Row& r : rows) {
            SCOPED_TRACE(r.key);
            EXPECT_EQ(st.GetInt(r.key, -1), r.i);
            EXPECT_EQ(st.GetFloat(r.key, -1.0f), r.f);
            EXPECT_EQ(st.GetString(r.key, "def"), r.t);
        }
        // With no default passed, a missing key reads as zero or as empty text.
        EXPECT_EQ(st.GetInt("missing"), 0);
        EXPECT_EQ(st.GetFloat("missing"), 0.0f);
        EXPECT_EQ(st.GetString("missing"), "");
        EXPECT_TRUE(st.HasKey("t"));
        EXPECT_FALSE(st.HasKey("T")); // keys are case-sensitive
        EXPECT_FALSE(st.HasKey("missing"));
        this->Reopen();
    }
}

TYPED_TEST(KeyValueStoreSemantics, ValuesRoundTripExactly) {
    auto& s = *this->store;
    const int32_t ints[] = {0, 1, -1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    // Values that a detour through decimal text or a careless conversion could change: an inexact
    // fraction, negative zero, the smallest and largest magnitudes and an infinity.
    const float floats[] = {0.1f,
                            -0.0f,
                            66.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::infinity()};
    // The explicit length 10 keeps the text after the embedded nul; without it the string would
    // end after three characters.
    const std::string texts[] = {"", "plain", std::string("nul\0inside", 10), "tab\tnew\nline",
                                 "Drache \xc3\xa4\xf0\x9f\x90\x89"};
    for (size_t i = 0; i < std::size(ints); ++i) s.SetInt("int" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i) s.SetFloat("float" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < std::size(texts); ++i) s.SetString("text" + std::to_string(i), texts[i]);
    // SQLite turns a NaN into NULL, which a NOT NULL value column refuses, so this value needs its
    // own handling on the way to disk.
    s.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    this->Reopen();
    auto& r = *this->store;
    // The default 5 is not among the stored numbers, so a lost value cannot pass as a match.
    for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(r.GetInt("int" + std::to_string(i), 5), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i) {
        float got = r.GetFloat("float" + std::to_string(i), 5.0f);
        EXPECT_EQ(got, floats[i]) << i;
        // -0.0f == 0.0f is true, so only the sign bit shows whether negative zero survived.
        EXPECT_EQ(std::signbit(got), std::signbit(floats[i])) << i;
    }
    for (size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(r.GetString("text" + std::to_string(i), "x"), texts[i]);
    EXPECT_TRUE(std::isnan(r.GetFloat("nan", 5.0f)));
    EXPECT_TRUE(r.Flush()); // a NaN must not block later saves
}

TYPED_TEST(KeyValueStoreSemantics, OverwriteChangesTypeAndDeletesStick) {
    auto& s = *this->store;
    s.SetInt("k", 3);
    // A key holds one value of one type: the text replaces the integer, and GetInt later falls
    // back to -1.
    s.SetString("k", "now text");
    s.SetInt("gone", 1);
    s.SetInt("kept", 2);
    s.DeleteKey("gone");
    // Deleting a key that was never set must do no harm to the other changes.
    s.DeleteKey("never-there");
    this->Reopen();
    auto& r = *this->store;
    EXPECT_EQ(r.GetInt("k", -1), -1);
    EXPECT_EQ(r.GetString("k"), "now text");
    EXPECT_FALSE(r.HasKey("gone"));
    EXPECT_EQ(r.GetInt("kept"), 2);

    // The wipe and the write after it reach the store with no reopening in between, so their order
    // must be kept: "after-reset" survives and all older keys go.
    r.DeleteAll();
    r.SetInt("after-reset", 9);
    EXPECT_FALSE(r.HasKey("kept"));
    this->Reopen();
    auto& a = *this->store;
    EXPECT_FALSE(a.HasKey("kept"));
    EXPECT_FALSE(a.HasKey("k"));
    EXPECT_EQ(a.GetInt("after-reset"), 9);
    ASSERT_EQ(a.Entries().size(), 1u);
}

// Order is by character code, not by alphabet or insertion: capital "C" comes before "a", and "a"
// before the longer "aa".
TYPED_TEST(KeyValueStoreSemantics, EntriesAreSortedByKey) {
    auto& s = *this->store;
    s.SetInt("b", 1);
    s.SetString("a", "x");
    s.SetFloat("C", 1.5f);
    s.SetInt("aa", 2);
    auto entries = s.Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].first, "C");
    EXPECT_EQ(entries[1].first, "a");
    EXPECT_EQ(entries[2].first, "aa");
    EXPECT_EQ(entries[3].first, "b");
    EXPECT_EQ(KeyValueStore::TypeOf(entries[0].second), KeyValueStore::Type::Float);
    EXPECT_EQ(KeyValueStore::TypeOf(entries[1].second), KeyValueStore::Type::Text);
}

} // namespace

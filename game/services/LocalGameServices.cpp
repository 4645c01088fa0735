/*
 * Answers the game-services calls from local files: JSON documents for the profile, achievements
 * and scores, and one file per saved-game slot. The documents are loaded once into memory, and a
 * change there is followed by writing the whole document again. Completions do not run inside the
 * call that receives them; they are queued, and Pump runs them, so without Pump no answer arrives.
 * Progress is taken only while the services are available and the player is signed in, and
 * Authenticate loads the data if Init has not.
 */
#include "game/services/LocalGameServices.h"

#include "engine/core/Clocks.h"
#include "engine/core/FileTime.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <system_error>

namespace tolvane {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kProfileFile = "profile.json";
constexpr const char* kAchievementsFile = "achievements.json";
constexpr const char* kScoresFile = "leaderboards.json";

// The whole content of a regular file; nothing when the path is anything else (a folder, a
// pipe, a link that leads nowhere) or reading fails part way.
std::optional<std::string> ReadWhole(const fs::path& file) {
    std::error_code ec;
    // Tested before opening, because opening a pipe could block until something writes to it.
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    try {
        std::ifstream in(file, std::ios::binary);
        if (!in) return std::nullopt;
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad()) return std::nullopt;
        return bytes;
    } catch (const std::exception&) { // the stream may throw on a read error
        return std::nullopt;
    }
}

// Renames what stands at `file` to "<file>.damaged" (or "<file>.damaged-2", ...), never over an older one.
void SetAside(const fs::path& file) {
    std::error_code ec;
    fs::path aside = fs::path(file).concat(".damaged");
    // symlink_status does not follow links, so a link that leads nowhere still counts as a taken
    // name. With ".damaged" and ".damaged-2" present, the loop stops at ".damaged-3".
    for (int n = 2; fs::symlink_status(aside, ec).type() != fs::file_type::not_found && n < 100; ++n)
        aside = fs::path(file).concat(".damaged-" + std::to_string(n));
    fs::rename(file, aside, ec);
    if (ec) engine::LogWarning("game services: cannot set " + file.string() + " aside: " + ec.message());
}

// Reads a JSON file; a missing file is an empty object. Anything else that does not give an
// object (damaged text, a folder, a file that cannot be read) is set aside so the services
// start afresh without destroying it.
json ReadJson(const fs::path& file) {
    std::error_code ec;
    // Looks at the link itself, so a link that leads nowhere is not mistaken for a missing file
    // and goes on to be set aside.
    if (fs::symlink_status(file, ec).type() == fs::file_type::not_found) return json::object();
    const std::optional<std::string> text = ReadWhole(file);
    // With exceptions off, text that does not parse gives a discarded value. A file that could not
    // be read is given the same value, so one test covers both.
    json value = text ? json::parse(*text, nullptr, /*allow_exceptions*/ false) : json(json::value_t::discarded);
    if (value.is_discarded() || !value.is_object()) {
        engine::LogWarning("game services: unreadable " + file.string() + ", starting it afresh");
        SetAside(file);
        return json::object();
    }
    return value;
}

// Replaces a file as a whole: write a temporary beside it, then rename over it.
bool WriteJson(const fs::path& file, const json& value) {
    std::error_code ec;
    // The folder may not exist before the first save. The error is not looked at here, because
    // opening the temporary fails below if the folder is still missing.
    fs::create_directories(file.parent_path(), ec);
    const fs::path tmp = fs::path(file).concat(".tmp");
    {
        // The inner scope closes the stream before the rename, since some platforms refuse to
        // rename an open file.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << value.dump(2) << '\n';
        // Pushes the buffered text out now, so that a full disk shows in the stream state tested
        // next; the destructor would not report it.
        out.flush();
        if (!out) {
            engine::LogWarning("game services: cannot write " + tmp.string());
            return false;
        }
    }
    fs::rename(tmp, file, ec);
    if (ec) {
        engine::LogWarning("game services: cannot replace " + file.string() + ": " + ec.message());
        // Reuses ec, so the message above has to be built first.
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

// Reads one field leniently: a missing field, a wrong type or a number outside the range of T
// gives the fallback, so one bad value does not cost the rest of the file.
template <typename T> T Field(const json& object, const char* name, T fallback) {
    const auto it = object.find(name);
    if (it == object.end()) return fallback;
    // bool must be tested first: it also counts as an integral type, and the integer branch would
    // turn a stored true away as not being a number.
    if constexpr (std::is_same_v<T, bool>) {
        return it->is_boolean() ? it->get<bool>() : fallback;
    } else if constexpr (std::is_integral_v<T>) {
        if (!it->is_number_integer()) return fallback;
        const auto v = it->get<int64_t>();
        // Compared in 64 bits before narrowing: for int32_t a stored 3000000000 gives the fallback
        // instead of a wrapped value.
        if (v < int64_t(std::numeric_limits<T>::min()) || v > int64_t(std::numeric_limits<T>::max())) return fallback;
        return static_cast<T>(v);
    } else {
        return it->is_string() ? it->get<std::string>() : fallback;
    }
}

} // namespace

// Only keeps its arguments; no file is read before Init or Authenticate. The two lists decide
// which ids are accepted later, both from the files and from callers.
LocalGameServices::LocalGameServices(fs::path folder, bool available, std::vector<AchievementDefinition> achievements,
                                     std::vector<std::string> leaderboards)
    : folder_(std::move(folder)),
      available_(available),
      definitions_(std::move(achievements)),
      leaderboards_(std::move(leaderboards)) {}

// The store's extension is replaced: "data/game.json" gives "data/game.services". Stores in one
// folder that differ only in extension therefore share the same services folder.
fs::path LocalGameServices::FolderBesideStore(const fs::path& storePath) {
    fs::path folder = storePath.parent_path() / storePath.stem();
    folder += ".services";
    return folder;
}

// No dot, slash or backslash is allowed, so a name joined to the saves folder stays a direct child
// of it. The explicit ranges do not depend on the locale, as std::isalnum would.
bool LocalGameServices::IsValidSlotName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

// Losing the services drops the sign-in but keeps the loaded progress in memory. When they come
// back, the player has to authenticate again before progress is taken.
void LocalGameServices::SetAvailable(bool available) {
    available_ = available;
    if (!available_) authenticated_ = false;
}

void LocalGameServices::Init() {
    // While unavailable, nothing is marked as loaded, so a later call can still load. Once loaded,
    // further calls do nothing and cannot overwrite newer state with the files.
    if (!available_ || loaded_) return;
    Load();
}

void LocalGameServices::Load() {
    loaded_ = true;
    const json profile = ReadJson(folder_ / kProfileFile);
    playerName_ = Field<std::string>(profile, "player", "");

    const json achievements = ReadJson(folder_ / kAchievementsFile);
    for (const auto& [id, entry] : achievements.items()) {
        // Entries whose id is not registered are skipped. As saving writes only the map, they
        // disappear from the file at the next save.
        if (!entry.is_object() || !Find(id)) continue;
        AchievementState s;
        s.steps = std::max(0, Field<int32_t>(entry, "steps", 0));
        s.unlocked = Field<bool>(entry, "unlocked", false);
        s.unlockedAtMs = Field<int64_t>(entry, "unlockedAtMs", 0);
        achievements_[id] = s;
    }

    const json scores = ReadJson(folder_ / kScoresFile);
    for (const auto& [id, entry] : scores.items()) {
        if (!entry.is_object()) continue;
        if (std::find(leaderboards_.begin(), leaderboards_.end(), id) == leaderboards_.end()) continue;
        ScoreState s;
        s.best = Field<int64_t>(entry, "best", 0);
        s.last = Field<int64_t>(entry, "last", 0);
        // ReportScore takes 0 submissions to mean that there is no score yet, so a negative count
        // is raised to that.
        s.submissions = std::max(0, Field<int32_t>(entry, "submissions", 0));
        scores_[id] = s;
    }
}

bool LocalGameServices::SaveProfile() { return WriteJson(folder_ / kProfileFile, json{{"player", playerName_}}); }

bool LocalGameServices::SaveAchievements() {
    json out = json::object();
    for (const auto& [id, s] : achievements_)
        out[id] = json{{"steps", s.steps}, {"unlocked", s.unlocked}, {"unlockedAtMs", s.unlockedAtMs}};
    return WriteJson(folder_ / kAchievementsFile, out);
}

bool LocalGameServices::SaveScores() {
    json out = json::object();
    for (const auto& [id, s] : scores_)
        out[id] = json{{"best", s.best}, {"last", s.last}, {"submissions", s.submissions}};
    return WriteJson(folder_ / kScoresFile, out);
}

// The pointer leads into definitions_, which is not changed after construction, so it stays valid
// as long as this object does. Null means the id is not registered.
const LocalGameServices::AchievementDefinition* LocalGameServices::Find(const std::string& id) const {
    for (const AchievementDefinition& d : definitions_)
        if (d.id == id) return &d;
    return nullptr;
}

void LocalGameServices::Defer(std::function<void()> f) { due_.push_back(std::move(f)); }

// An empty completion is dropped here, so Pump can call what it finds in the queue without testing
// it.
void LocalGameServices::Finish(Completion done, bool ok) {
    if (done) Defer([done = std::move(done), ok] { done(ok); });
}

void LocalGameServices::Pump() {
    // Completions queued by these completions wait for the next frame. (An empty queue makes no
    // copy: even an empty deque takes memory.)
    if (due_.empty()) return;
    std::deque<std::function<void()>> now;
    // Emptying due_ before the loop lets a completion call the services again: its new entry goes
    // into due_, not into the deque being walked, whose iterators it would invalidate.
    now.swap(due_);
    for (auto& f : now) f();
}

void LocalGameServices::Authenticate(Completion done) {
    if (!available_) {
        Finish(std::move(done), false);
        return;
    }
    // Must come before the name is tested, or a stored name would look empty and be replaced by
    // the default.
    Init();
    if (playerName_.empty()) {
        playerName_ = "Player";
        SaveProfile();
    }
    authenticated_ = true;
    Finish(std::move(done), true);
}

void LocalGameServices::SignOut() { authenticated_ = false; }

// Unlocking again keeps the first time stamp and steps, but still writes the file and answers with
// the result of that write.
void LocalGameServices::UnlockAchievement(const std::string& id, Completion done) {
    if (!ReadyForProgress() || !Find(id)) {
        Finish(std::move(done), false);
        return;
    }
    AchievementState& s = achievements_[id];
    if (!s.unlocked) {
        s.unlocked = true;
        s.unlockedAtMs = engine::Wall().NowMs();
        // An incremental achievement that is unlocked directly gets its full step count, so the
        // shown progress agrees with the unlocked state.
        if (const AchievementDefinition* d = Find(id); d && d->totalSteps > 0) s.steps = d->totalSteps;
    }
    Finish(std::move(done), SaveAchievements());
}

void LocalGameServices::IncrementAchievement(const std::string& id, int32_t steps, Completion done) {
    const AchievementDefinition* d = Find(id);
    // Achievements without steps and amounts below 1 are refused, so an increment never subtracts.
    if (!ReadyForProgress() || !d || d->totalSteps <= 0 || steps < 1) {
        Finish(std::move(done), false);
        return;
    }
    AchievementState& s = achievements_[id];
    // Added in 64 bits, then capped: 95 of 100 steps plus 10 gives 100, and a huge amount cannot
    // overflow int32_t.
    s.steps = static_cast<int32_t>(std::min<int64_t>(int64_t(s.steps) + steps, d->totalSteps));
    if (s.steps >= d->totalSteps && !s.unlocked) {
        s.unlocked = true;
        s.unlockedAtMs = engine::Wall().NowMs();
    }
    Finish(std::move(done), SaveAchievements());
}

void LocalGameServices::ReportScore(const std::string& leaderboardId, int64_t score, Completion done) {
    const bool known = std::find(leaderboards_.begin(), leaderboards_.end(), leaderboardId) != leaderboards_.end();
    if (!ReadyForProgress() || !known) {
        Finish(std::move(done), false);
        return;
    }
    ScoreState& s = scores_[leaderboardId];
    // The first score is taken as it is. Compared with the initial best of 0, a first score of -5
    // would be recorded as 0.
    s.best = s.submissions == 0 ? score : std::max(s.best, score);
    s.last = score;
    // Stops at the largest value, because overflowing a signed integer is undefined.
    if (s.submissions < std::numeric_limits<int32_t>::max()) ++s.submissions;
    Finish(std::move(done), SaveScores());
}

void LocalGameServices::ShowAchievementsUI() {
    // The screens need the services but no sign-in, and the handler runs at once instead of
    // waiting for Pump.
    if (!available_) return;
    if (screens_)
        screens_(GameServicesScreen::Achievements, "");
    else
        engine::LogInfo("game services: achievements screen requested");
}

void LocalGameServices::ShowLeaderboard(const std::string& leaderboardId) {
    if (!available_) return;
    if (screens_)
        screens_(GameServicesScreen::Leaderboard, leaderboardId);
    else
        engine::LogInfo("game services: leaderboard screen requested");
}

void LocalGameServices::ShowLeaderboardsUI() {
    if (!available_) return;
    if (screens_)
        screens_(GameServicesScreen::Leaderboards, "");
    else
        engine::LogInfo("game services: leaderboards screen requested");
}

// Opening creates no file and keeps no handle; isOpen is only a mark in the metadata, which
// ReadSavedGame asks for. The resolver is never called.
void LocalGameServices::OpenSavedGame(const std::string& name, ConflictResolver, SlotCompletion done) {
    SavedGameMetadata meta;
    meta.name = name;
    SavedGameStatus status = SavedGameStatus::Success;
    if (!available_ || !authenticated_) {
        status = SavedGameStatus::NotAuthenticated;
    } else if (!IsValidSlotName(name)) {
        status = SavedGameStatus::Failure;
    } else {
        // A slot that was never written opens empty, as a new slot would; files never conflict.
        std::error_code ec;
        const fs::path file = SavesFolder() / name;
        if (fs::is_regular_file(file, ec)) {
            meta.sizeBytes = static_cast<int64_t>(fs::file_size(file, ec));
            const auto written = fs::last_write_time(file, ec);
            if (!ec) meta.lastModifiedMs = engine::FileTimeToUnixMs(written);
        }
        meta.isOpen = true;
    }
    // Status and metadata are captured by value, because the lambda runs from Pump after these
    // locals are gone.
    if (done) Defer([done = std::move(done), status, meta] { done(status, meta); });
}

// Metadata not marked open, such as a default-made one, is refused. The name is checked again
// because the caller supplies the metadata.
void LocalGameServices::ReadSavedGame(const SavedGameMetadata& slot, ReadCompletion done) {
    SavedGameStatus status = SavedGameStatus::Success;
    Bytes bytes;
    if (!available_ || !authenticated_) {
        status = SavedGameStatus::NotAuthenticated;
    } else if (!slot.isOpen || !IsValidSlotName(slot.name)) {
        status = SavedGameStatus::Failure;
    } else {
        const fs::path file = SavesFolder() / slot.name;
        std::error_code ec;
        // A slot without a file succeeds with no bytes, in keeping with OpenSavedGame. Something
        // that exists but cannot be read as a regular file is a failure.
        if (fs::symlink_status(file, ec).type() != fs::file_type::not_found) {
            if (const std::optional<std::string> text = ReadWhole(file))
                bytes.assign(text->begin(), text->end());
            else
                status = SavedGameStatus::Failure;
        }
    }
    if (done) Defer([done = std::move(done), status, bytes = std::move(bytes)] { done(status, bytes); });
}

void LocalGameServices::ShowSelectSavedGameUI(const std::string& title, int32_t, bool, bool, SlotCompletion done) {
    if (available_ && screens_) screens_(GameServicesScreen::SavedGames, title);
    // The list is only shown; choosing a slot there is not offered, so the answer is "cancelled".
    const SavedGameStatus status =
        available_ && authenticated_ ? SavedGameStatus::Cancelled : SavedGameStatus::NotAuthenticated;
    if (done) Defer([done = std::move(done), status] { done(status, SavedGameMetadata{}); });
}

LocalGameServices::AchievementState LocalGameServices::Achievement(const std::string& id) const {
    // Uses find because operator[] would add an entry for an unknown id, and the next save would
    // write it out.
    const auto it = achievements_.find(id);
    return it == achievements_.end() ? AchievementState{} : it->second;
}

LocalGameServices::ScoreState LocalGameServices::Score(const std::string& leaderboardId) const {
    const auto it = scores_.find(leaderboardId);
    return it == scores_.end() ? ScoreState{} : it->second;
}

std::vector<SavedGameMetadata> LocalGameServices::SavedGames() const {
    std::vector<SavedGameMetadata> out;
    std::error_code ec;
    // With an error code passed, a missing folder gives the end iterator instead of throwing, and
    // the list stays empty.
    for (const auto& entry : fs::directory_iterator(SavesFolder(), ec)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(ec) || !IsValidSlotName(name)) continue;
        // Only name and size are filled in. isOpen stays false, so an entry has to go through
        // OpenSavedGame before it can be read.
        SavedGameMetadata m;
        m.name = name;
        m.sizeBytes = static_cast<int64_t>(entry.file_size(ec));
        out.push_back(m);
    }
    // Directory order is unspecified; sorting gives callers the same list each time.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return out;
}

} // namespace tolvane
